#pragma once

#include <array>

#include "velmor/module/card/CombatPropertyObj.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/equipList/EquipObj.h"

namespace velmor::model {

class ItemObj;
struct CardTables;
class ConfigExpObj;

/// What a card has at some experience.
struct CardAttributes : Stats {
    Ref<ConfigExpObj> expObj;  ///< The row of the uncapped level; null below level 1.
    double exp = 0;
    int level = 0;
    int attack = 0;
    int combat = 0;
};

/// An item that an evolution consumes: the player's stack (null when the backpack has none) and how many it takes.
struct EvoNeedItem {
    Ref<ItemObj> itemObj;
    int num = 0;
};

/// In the order of a card's positional record.
enum class EquipSlot { Head, Chest, Leg, Foot, Hand, Weapon };

/// One card: the player's, another player's, a fighter or a preview. `Card` makes and updates them.
class CardObj : public Record {
public:
    /// Slots are resolved in `pieces`, which may be null.
    CardObj(Ref<const CardTables> tables, Ref<const EquipDict> pieces);

    std::string Id;  ///< "0" for a preview and for a card made from a bare definition.
    Observable<int> Cid{*this, "Cid"};
    Observable<int> IsLock{*this, "IsLock"};
    Observable<int> Position{*this, "Position"};  ///< 1 to 9 in the team, else 0; a fighter's seat.
    Observable<int> IsUse{*this, "IsUse"};        ///< In the player's team.
    Observable<int> IsCaptain{*this, "IsCaptain"};
    int Group = 1;  ///< The camp whose rank name the S path shows.

    // Of a fighter only.
    int Rid = 0;  ///< The helping friend who owns it.
    int MaxHP = 0;
    bool IsSelf = false;
    Observable<bool> IsDie{*this, "IsDie"};

    // Read and watch these; their setters below update all that follows from them before anybody hears.
    const Ref<ConfigCardObj>& ConfigObj = definition_;
    const Observable<double>& Exp = exp_;
    const Observable<int>& Quality = quality_;
    const Observable<int>& Level = level_;
    const Observable<int>& BuffId = buffId_;
    const Observable<int>& CaptainBuffId = captainBuffId_;

    // From the definition.
    CardKind Type = kOtherCard;
    SoulPath Style = kNoPath;
    int IsBoss = 0;
    Observable<std::string> ResourceId{*this, "ResourceId"};
    std::string Card_URL;
    std::string Small_Head_URL;
    std::string Big_Head_URL;
    std::vector<Ref<BuffSkillObj>> BuffObjList;

    // From the experience.
    Ref<ConfigExpObj> ExpObj;
    Observable<int> HP{*this, "HP"};  ///< A fighter's present health.
    Observable<int> Attack{*this, "Attack"};
    Observable<int> Combat{*this, "Combat"};  ///< Combat power; equipment does not count.
    bool isMaxLevel = false;
    CombatPropertyObj BCombatObj;  ///< Without equipment.
    CombatPropertyObj ECombatObj;  ///< With it.

    Observable<Ref<BuffSkillObj>> CurrBuffSkillObj{*this, "CurrBuffSkillObj"};
    Observable<Ref<BuffObj>> CurrCaptainSkillObj{*this, "CurrCaptainSkillObj"};

    Observable<Ref<EquipObj>> HeadObj{*this, "HeadObj"};
    Observable<Ref<EquipObj>> ChestObj{*this, "ChestObj"};
    Observable<Ref<EquipObj>> LegObj{*this, "LegObj"};
    Observable<Ref<EquipObj>> FootObj{*this, "FootObj"};
    Observable<Ref<EquipObj>> HandObj{*this, "HandObj"};
    Observable<Ref<EquipObj>> WeaponObj{*this, "WeaponObj"};

    // What the card may do.
    bool IsDecp = false;
    bool IsUpgrade = false;  ///< May be devoured.
    bool IsConversion = false;
    bool IsNeedLuckEvo = false;  ///< Evolves by luck with fodder cards, not with items.
    bool IsSoul = false;
    bool IsEquip = false;
    bool IsFormation = false;
    bool IsIntensify = false;  ///< The growth screen opens for it.

    // Prices and yields.
    int AwardExp = 0;  ///< What devouring it gives, and what that costs.
    int DevourGold = 0;
    int ResurgenceGold = 0;
    int AwardItem = 0;  ///< The text id of what decomposing it yields.
    Observable<int> ConversionMoney{*this, "ConversionMoney"};

    // Evolution.
    Ref<CardObj> EvoCardObj;      ///< A preview at this card's experience, as are the two of soul casting.
    Ref<ItemObj> EvoNeedItemObj;  ///< The lucky rocks of its grade.
    std::vector<EvoNeedItem> EvoNeedItemList;
    Ref<ConfigCardObj> EvolutionCardConfigObj;  ///< The fodder of a luck evolution, and how many make it certain.
    int EvolutionCardCount = 0;

    // Soul casting.
    Ref<CardObj> SoulTCardObj;
    Ref<CardObj> SoulSCardObj;
    Ref<ItemObj> SoulNeedItemObj;
    int SoulNeedItemCount = 0;
    int SoulNeedGold = 0;
    int SoulNeedRankHonour = 0;
    int SoulNeedRankHonourName = 0;  ///< A text id.
    int SoulNeedHonour = 0;

    /// Level and stats follow with the next `setExp` or `applyExp`.
    void setConfigObj(Ref<ConfigCardObj> definition);
    void setExp(double exp);
    /// Derives everything anew from the present experience and definition.
    void applyExp();
    void setBuffId(int id);
    void setCaptainBuffId(int id);
    /// An unknown Id empties the slot. The equipped stats follow the piece for as long as it is worn.
    void setEquip(EquipSlot slot, const std::string& pieceId);

    const Observable<Ref<EquipObj>>& equip(EquipSlot slot) const;
    bool isHasEquip() const;
    /// Changes nothing.
    CardAttributes getBasicAttributes(double exp) const;
    /// The chance of a luck evolution, in per mille.
    double getEvoProbability(int fodderCards, int luckyRocks) const;

private:
    static constexpr std::array kSlots{&CardObj::HeadObj, &CardObj::ChestObj, &CardObj::LegObj,
                                       &CardObj::FootObj, &CardObj::HandObj,  &CardObj::WeaponObj};

    void setQuality(int quality);
    void setLevel(int level);
    void updateEquipProperty();
    void updatePermissions();
    void updateSoulNeeds();
    void updateEvolutionNeeds();
    void updateDevourValues();

    Ref<const CardTables> tables_;
    Ref<const EquipDict> pieces_;
    Ref<ConfigCardObj> definition_;
    // -1 makes the first real value a change.
    Observable<double> exp_{*this, "Exp", -1};
    Observable<int> quality_{*this, "Quality", -1};
    Observable<int> level_{*this, "Level"};
    Observable<int> buffId_{*this, "BuffId"};
    Observable<int> captainBuffId_{*this, "CaptainBuffId"};
    std::array<Subscription, kSlots.size()> pieceWatches_;
};

using CardObjList = std::vector<Ref<CardObj>>;

}  // namespace velmor::model
