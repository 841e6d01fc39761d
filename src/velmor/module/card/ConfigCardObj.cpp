/*
 * Describes how a row of card.dat fills a definition, and interprets its raw codes. Reading a row
 * passes the quality through `setQuality`, which derives the colour grade and stars, while kind
 * and soul path are worked out on each call from the stored `Type`, `Flags` and `Style`. `CardObj`
 * takes its permissions from these results.
 */
#include "velmor/module/card/ConfigCardObj.h"

#include <algorithm>

#include "velmor/module/card/CardConfig.h"

namespace velmor::model {

Table<ConfigCardObj> ConfigCardObj::table() {
    using Row = ConfigCardObj;
    // `Quality` is bound to the setter, not to the field; bound to the field, it would leave the
    // grade and the stars at 0.
    const std::vector<Column<Row>> definition{{"BaseId", &Row::BaseId},
                                              {"ResourceId", &Row::ResourceId},
                                              {"Name", &Row::Name},
                                              {"Desc", &Row::Desc},
                                              {"Type", &Row::Type},
                                              {"Flags", &Row::Flags},
                                              {"Vocation", &Row::Vocation},
                                              {"Level", &Row::Level},
                                              {"DropLevel", &Row::DropLevel},
                                              {"Quality", &Row::setQuality},
                                              {"Leadership", &Row::Leadership},
                                              {"SellGold", &Row::SellGold},
                                              {"DevourExp", &Row::DevourExp},
                                              {"DevourGold", &Row::DevourGold},
                                              {"GeneralSkill", &Row::GeneralSkill},
                                              {"ActiveSkill", &Row::ActiveSkill},
                                              {"PassiveSkill", &Row::PassiveSkill},
                                              {"BuffSkill", &Row::BuffSkill}};
    const std::vector<Column<Row>> dropsAndEvolution{{"CanImmuneState", &Row::CanImmuneState},
                                                     {"CardDropInfo", &Row::CardDropInfo},
                                                     {"ItemDropInfo", &Row::ItemDropInfo},
                                                     {"Style", &Row::Style},
                                                     {"EvolveNeedCardList", &Row::EvolveNeedCardList},
                                                     {"EvolveNeedItemList", &Row::EvolveNeedItemList},
                                                     {"EvolveNeedGold", &Row::EvolveNeedGold},
                                                     {"EvolveCardId", &Row::EvolveCardId},
                                                     {"TEvolveCardId", &Row::TEvolveCardId},
                                                     {"TEvolveNeedItemList", &Row::TEvolveNeedItemList},
                                                     {"SEvolveCardId", &Row::SEvolveCardId},
                                                     {"SEvolveNeedHonour", &Row::SEvolveNeedHonour},
                                                     {"ObtainAvenue", &Row::ObtainAvenue},
                                                     {"Handbook", &Row::Handbook},
                                                     {"IsBoss", &Row::IsBoss},
                                                     {"EvolutionStage", &Row::EvolutionStage}};
    // The stat and growth columns come from the shared `StatColumns` helpers, so they are not
    // repeated in the lists above.
    return {"ConfigCardObj",
            joinColumns<Row>({definition, statColumns<Row>(), growthColumns<Row>(), dropsAndEvolution})};
}

// Quality 12 gives grade 4, purple, with 3 of 5 stars filled.
void ConfigCardObj::setQuality(int quality) {
    Quality = quality;
    // A negative quality is read as 0 and so becomes grey, while one above 18 gets grade 0.
    QualityColor = CardConfig::entry(CardConfig::gradeConfig, std::max(quality, 0));
    QualityCurrStar = CardConfig::entry(CardConfig::qualityConfig, quality);
    // Indexed by the grade just set, not by the quality, so it has to come after it. Grade 0 still
    // has a row of 5 stars.
    QualityTotalStar = CardConfig::entry(CardConfig::qualityColorConfig, QualityColor);
}

// Both codes must match. `Type` 1 is a hero with `Flags` 2 and a champion with `Flags` 3; with
// `Flags` 0 it falls through to `kOtherCard`, which `CardObj` still lets fight.
CardKind ConfigCardObj::getType() const {
    if (Type == 0 && Flags == 1) return kRoleCard;
    if (Type == 1 && Flags == 2) return kHeroCard;
    if (Type == 1 && Flags == 3) return kChampionCard;
    if (Type == 3 && Flags == 0) return kFodderCard;
    if (Type == 4 && Flags == 0) return kTreasureCard;
    return kOtherCard;
}

// Folds the raw style into a path: 3 is on the T path, 11 on the S path, and an unlisted value
// such as 7 is `kOtherPath`. The raw number stays in `Style`, where `getEvoProbability` reads it
// to choose a coefficient.
SoulPath ConfigCardObj::getStyle() const {
    if (Style == 0) return kNoPath;
    if (Style >= 1 && Style <= 4) return kPathT;
    if (Style == 11 || Style == 12) return kPathS;
    return kOtherPath;
}

}  // namespace velmor::model
