#pragma once

#include <string>
#include <vector>

#include "velmor/module/ConfigTable.h"
#include "velmor/module/card/StatColumns.h"

namespace velmor::model {

class BuffObj;
class BuffSkillObj;
class SkillObj;

/// The colour grades of cards, items and equipment.
enum Grade : int { kGrey = 1, kGreen, kBlue, kPurple, kOrange };

/// What `getType` answers.
enum CardKind : int {
    kOtherCard,
    kRoleCard,
    kHeroCard,
    kChampionCard,  ///< Fights, but does not grow.
    kFodderCard,    ///< Only to be devoured or sold.
    kTreasureCard,  ///< Only to be sold.
};

/// What `getStyle` answers: the soul casting path that a card has taken.
enum SoulPath : int { kNoPath, kPathT, kPathS, kOtherPath };

/// A card definition: one row of card.dat. Lists are joined by "|", and are "0" when they name nothing.
class ConfigCardObj : public StatColumns {
public:
    static Table<ConfigCardObj> table();

    int BaseId = 0;
    std::string ResourceId;  ///< The pictures' name.
    std::string Name;        ///< A text id held as text, so that the handbook tells every name apart.
                             ///< `Desc`, `ObtainAvenue`, `Layout` and `Vocation_Lan` are text ids too.
    int Desc = 0;
    int Type = 0;
    int Flags = 0;
    int Vocation = 0;
    int Level = 0;      ///< The highest level.
    int DropLevel = 0;  ///< The level at which the card is obtained.
    int Quality = 0;    ///< 1 to 18; see `setQuality`.
    int Leadership = 0;
    int SellGold = 0;
    int DevourExp = 0;
    int DevourGold = 0;
    int GeneralSkill = 0;
    int ActiveSkill = 0;
    int PassiveSkill = 0;
    std::string BuffSkill;  ///< Buff skill ids; empty for none.
    int CanImmuneState = 0;
    std::string CardDropInfo = "0";  ///< Triples, each beginning with an id.
    std::string ItemDropInfo = "0";
    int Style = 0;                         ///< 1 to 4 on the T path, 11 and 12 on the S path.
    std::string EvolveNeedCardList = "0";  ///< A definition id and a count.
    std::string EvolveNeedItemList = "0";  ///< Pairs of item id and count.
    int EvolveNeedGold = 0;
    int EvolveCardId = 0;
    int TEvolveCardId = 0;
    std::string TEvolveNeedItemList = "0";  ///< An item id and a count.
    int SEvolveCardId = 0;
    std::string SEvolveNeedHonour = "0";  ///< A rank, and honour in ten-thousands.
    int ObtainAvenue = 0;
    std::string Handbook;
    int IsBoss = 0;  ///< 1 a boss, 2 a giant one.
    std::string EvolutionStage;

    int QualityColor = 0;  ///< A `Grade`.
    int QualityCurrStar = 0;
    int QualityTotalStar = 0;
    Ref<SkillObj> GeneralSkillObj;
    Ref<SkillObj> ActiveSkillObj;
    Ref<BuffObj> PassiveSkillObj;  ///< May be null.
    std::vector<Ref<BuffSkillObj>> BuffObjList;
    int Layout = 0;
    int Vocation_Lan = 0;
    std::string Card_URL;
    std::string Head_URL;
    std::string Big_Head_URL;

    /// Also sets the colour grade and the stars.
    void setQuality(int quality);
    CardKind getType() const;
    SoulPath getStyle() const;
};

}  // namespace velmor::model
