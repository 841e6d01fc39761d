/*
 * Maps a card quality to the text id and config keys its growth uses, through a fixed table
 * indexed by quality. The keys view string literals, so copies of a row stay valid for the whole
 * run. A row's evolution key is for style 0, and evolutionExpCoefFor derives the other styles'
 * keys from it.
 */
#include "velmor/module/card/GrowthKeys.h"

#include <iterator>

namespace velmor::model {
namespace {

constexpr int kTextGreenYield = 3044;
constexpr int kTextBlueYield = 3061;
constexpr int kTextPurpleYield = 3060;
constexpr int kTextOrangeYield = 3062;

constexpr int kFirstQuality = 3;
// Row order is the lookup: index 0 is quality 3 and the last of the 16 rows is quality 18. Quality
// 8 reads index 5, the BlueKin2 row, so inserting a row shifts all later qualities.
constexpr GrowthKeys kByQuality[] = {
    {kTextGreenYield},
    {kTextGreenYield},
    {kTextBlueYield, "Blue_BlushMoney", "TS_Money_B0", "BlueLucky", "Blue_Exp30"},
    {kTextBlueYield, "BlueKin_BlushMoney", "TS_Money_B1", "BlueLucky", "Blue_Exp30"},
    {kTextBlueYield, "BlueKin1_BlushMoney", "TS_Money_B2", "BlueLucky", "KinBlue_Exp60"},
    {kTextBlueYield, "BlueKin2_BlushMoney", "TS_Money_B3", "BlueLucky", "KinBlue_Exp60"},
    {kTextBlueYield, "BlueKin3_BlushMoney", "TS_Money_B4"},
    {kTextPurpleYield, "Purple_BlushMoney", "TS_Money", "PurpleLucky", "Purple_Exp75"},
    {kTextPurpleYield, "PurpleKin_BlushMoney", "TS_Money_0", "PurpleLucky", "Purple_Exp75"},
    {kTextPurpleYield, "PurpleKin1_BlushMoney", "TS_Money_1", "PurpleLucky", "KinPurple_Exp75"},
    {kTextPurpleYield, "PurpleKin2_BlushMoney", "TS_Money_2", "PurpleLucky", "KinPurple_Exp75"},
    {kTextPurpleYield, "PurpleKin3_BlushMoney", "TS_Money_3"},
    {kTextOrangeYield, "Orange_BlushMoney", "TS_Money_4", "OrangeLucky", "Orange_Exp"},
    {kTextOrangeYield, "OrangeKin_BlushMoney", "TS_Money_5"},
    {kTextBlueYield},
    {kTextBlueYield},
};

}  // namespace

GrowthKeys GrowthKeys::of(int quality) {
    const bool isListed = quality >= kFirstQuality && quality < kFirstQuality + std::ssize(kByQuality);
    return isListed ? kByQuality[quality - kFirstQuality] : GrowthKeys{};
}

std::string GrowthKeys::evolutionExpCoefFor(int style) const {
    const std::string key(evolutionExpCoef);
    // The empty check comes before the prefixes, otherwise a quality without a key would yield a
    // bare "T". For "Blue_Exp30", style 2 gives "TBlue_Exp30", style 11 gives "S1Blue_Exp30", and
    // style 5 gives an empty string.
    if (style == 0 || key.empty()) return key;
    if (style >= 1 && style <= 4) return "T" + key;
    if (style == 11) return "S1" + key;
    if (style == 12) return "S2" + key;
    return {};
}

}  // namespace velmor::model
