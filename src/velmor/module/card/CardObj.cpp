/*
 * Turns a definition, an experience total and the worn pieces into everything a card shows:
 * permissions, prices, level, stats and combat power. The definition must be set first, because
 * the experience step reads its level cap, growth and general skill. From there a change of
 * experience runs through `applyExp`, which refreshes the level, the bare stats, the previews and
 * the devour values, and ends with the equipped totals. The setters of watched values store first,
 * update what depends on them and only then announce.
 */
#include "velmor/module/card/CardObj.h"

#include <algorithm>
#include <cmath>

#include "platform/value/Number.h"
#include "velmor/module/CountedPairs.h"
#include "velmor/module/card/CardTables.h"
#include "velmor/module/card/GrowthKeys.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/RankHonourObj.h"

namespace velmor::model {
namespace {

constexpr double kGrowthUnit = 100;
constexpr double kHonourUnit = 10000;
// Quality 5 is the first blue one in `gradeConfig`.
constexpr int kLowestConvertibleQuality = 5;

// The share of its earned experience that a devoured card passes on, and the gold that each point costs.
constexpr double kDevourShareAtMaxLevel = 1.2;
constexpr double kDevourShare = 0.6;
constexpr double kDevourGoldPerExp = 0.8;

/// Sets the field; on a change `update` runs first, and the field's own event follows.
template <class T, class Update>
void change(Observable<T>& field, T value, Update update) {
    if (field.get() == value) return;
    // Stored before `update` runs, because the updates read the new value back through the field,
    // as `applyExp` does with `Exp`.
    const T old = field.store(value);
    update();
    field.announce(old);
}

// Empty without a general skill or with an attribute other than 0, 1 or 2; `getBasicAttributes`
// then reports both attack and combat power as 0.
std::optional<int> attackOf(const Stats& stats, const SkillObj* generalSkill) {
    if (!generalSkill) return std::nullopt;
    if (generalSkill->Attribute == 0) return stats.physicalAttack;
    if (generalSkill->Attribute == 1 || generalSkill->Attribute == 2) return stats.spellAttack;
    return std::nullopt;
}

// Health counts 10 for every 75 points and the rest one for one, rounded down once at the end.
// With 100 health, 50 attack and nothing else, 13.33 + 50 gives 63.
int combatPower(const Stats& stats, int attack) {
    return toInt(std::floor(stats.hp * 10.0 / 75 + attack + stats.fatal + stats.ductility + stats.physicalDefense +
                            stats.spellDefense + stats.present + stats.dodge + stats.cure));
}

}  // namespace

CardObj::CardObj(Ref<const CardTables> tables, Ref<const EquipDict> pieces)
    : tables_(std::move(tables)), pieces_(std::move(pieces)) {}

// The order matters: permissions read `Type` and the definition, the soul needs read `IsSoul` and
// `Quality`, and the evolution needs read `IsNeedLuckEvo`. `Cid` is set last, when the other
// values taken from the definition are in place.
void CardObj::setConfigObj(Ref<ConfigCardObj> definition) {
    definition_ = std::move(definition);
    Type = definition_->getType();
    Style = definition_->getStyle();
    setQuality(definition_->Quality);
    Card_URL = definition_->Card_URL;
    Small_Head_URL = definition_->Head_URL;
    Big_Head_URL = definition_->Big_Head_URL;
    ResourceId = definition_->ResourceId;
    IsBoss = definition_->IsBoss;
    updatePermissions();
    updateSoulNeeds();
    updateEvolutionNeeds();
    BuffObjList = definition_->BuffObjList;
    Cid = definition_->BaseId;
}

// A quality without a conversion key costs 0, but a key whose row is missing from the settings
// throws.
void CardObj::setQuality(int quality) {
    change(quality_, quality, [&] {
        const GrowthKeys keys = GrowthKeys::of(quality);
        if (keys.decompositionText != 0) AwardItem = keys.decompositionText;
        ConversionMoney = keys.conversionSetting.empty() ? 0 : tables_->setting(keys.conversionSetting);
    });
}

// Conversion goes by quality and equipment by colour grade, which do not rise together: quality 5
// can be converted but is only blue, quality 10 is purple and takes equipment, and 17 and 18 are
// blue again and do not. A card of kind `kOtherCard` counts as one that fights.
void CardObj::updatePermissions() {
    const ConfigCardObj& card = *definition_;
    const bool fights = Type != kFodderCard && Type != kTreasureCard;
    IsDecp = fights && card.QualityColor != kGrey;
    IsUpgrade = Type != kTreasureCard;
    IsConversion = Type == kRoleCard && card.Quality >= kLowestConvertibleQuality;
    IsNeedLuckEvo = card.EvolveNeedItemList == "0" && card.EvolveNeedCardList != "0";
    IsSoul = (Type == kRoleCard && card.TEvolveCardId != 0) || card.SEvolveCardId != 0;
    IsEquip = fights && card.QualityColor >= kPurple;
    IsFormation = fights;
    IsIntensify = fights && Type != kChampionCard;
}

void CardObj::updateSoulNeeds() {
    // Cleared before the early return, so that a swapped definition leaves no needs of the former
    // one behind.
    SoulNeedItemObj = nullptr;
    SoulNeedItemCount = SoulNeedGold = SoulNeedRankHonour = SoulNeedRankHonourName = SoulNeedHonour = 0;
    if (!IsSoul) return;

    // Until the player's stacks have been given, the item, its count and the gold stay empty.
    if (definition_->TEvolveNeedItemList != "0" && tables_->items) {
        const auto [itemId, count] = readPairs(definition_->TEvolveNeedItemList).front();
        SoulNeedItemObj = lookUp(*tables_->items, itemId);
        SoulNeedItemCount = count;
        SoulNeedGold = tables_->coef(GrowthKeys::of(Quality).castingGoldCoef).Param1;
    }
    if (definition_->SEvolveNeedHonour != "0") {
        const auto [rankId, honour] = readPairs(definition_->SEvolveNeedHonour).front();
        const RankHonourObj& rank = tables_->rank(rankId);
        // `Group` is read at this moment, so it must be set before the definition; changing it
        // later does not refresh the name.
        SoulNeedRankHonourName = Group == 1 ? rank.RankName1 : rank.RankName2;
        SoulNeedRankHonour = rankId;
        // The table counts honour in ten-thousands: 3 becomes 30000.
        SoulNeedHonour = toInt(honour * kHonourUnit);
    }
}

void CardObj::updateEvolutionNeeds() {
    const ConfigCardObj& card = *definition_;
    const auto& items = tables_->items;
    // A luck evolution takes one kind of rock, chosen by colour; otherwise the listed items are
    // gathered. An item that the player lacks still gets its entry, with a null stack, so its
    // count can be shown.
    if (items && IsNeedLuckEvo) {
        if (card.QualityColor == kBlue) EvoNeedItemObj = lookUp(*items, ItemID::lucky_rock_1);
        if (card.QualityColor == kPurple) EvoNeedItemObj = lookUp(*items, ItemID::lucky_rock_2);
        if (card.QualityColor == kOrange) EvoNeedItemObj = lookUp(*items, ItemID::lucky_rock_3);
    } else if (items && card.EvolveNeedItemList != "0") {
        EvoNeedItemList.clear();
        for (const auto [id, count] : readPairs(card.EvolveNeedItemList)) {
            EvoNeedItemList.push_back({lookUp(*items, id), count});
        }
    }
    if (!card.EvolveNeedCardList.empty()) {
        const auto [id, count] = readPairs(card.EvolveNeedCardList).front();
        EvolutionCardConfigObj = lookUp(tables_->definitions, id);
        EvolutionCardCount = count;
    }
}

// The same experience again does nothing. After a swap of the definition at unchanged experience,
// `applyExp` has to be called directly.
void CardObj::setExp(double exp) {
    change(exp_, exp, [this] { applyExp(); });
}

// `setLevel` precedes the devour values, which compare `Level` with the cap, and `BCombatObj`
// precedes the equipped totals, which start from it. `HP` is overwritten with the derived value,
// so a fighter's present health is lost here.
void CardObj::applyExp() {
    const CardAttributes attributes = getBasicAttributes(Exp);
    ExpObj = attributes.expObj;
    isMaxLevel = attributes.level >= definition_->Level;
    setLevel(attributes.level);
    Attack = attributes.attack;
    Combat = attributes.combat;
    HP = attributes.hp;
    BCombatObj.assign(attributes);
    // Each preview derives its own level from the same experience, under the cap of its own
    // definition.
    for (const auto& preview : {EvoCardObj, SoulSCardObj, SoulTCardObj}) {
        if (preview) preview->setExp(Exp);
    }
    updateDevourValues();
    updateEquipProperty();
}

CardAttributes CardObj::getBasicAttributes(double exp) const {
    const auto& levels = tables_->levels;
    // Rows run from the highest level down, so the first one within reach is the level attained.
    // With totals 300, 100 and 0 for levels 3, 2 and 1, an experience of 150 passes over 300 and
    // stops at level 2.
    const auto row = std::ranges::find_if(levels, [&](const auto& level) { return level->CardTotalExp <= exp; });
    if (row == levels.end()) return {{}, nullptr, exp};

    // Only the level used for the stats is capped; the returned row remains that of the uncapped
    // level.
    const int level = std::min((*row)->BaseId, definition_->Level);
    const Stats stats = definition_->statsAt(level, kGrowthUnit);
    const std::optional<int> attack = attackOf(stats, definition_->GeneralSkillObj.get());
    return {stats, *row, exp, level, attack.value_or(0), attack ? combatPower(stats, *attack) : 0};
}

void CardObj::setLevel(int level) {
    change(level_, level, [&] {
        const CoefObj& price = tables_->coef("CardReliveGold");
        const double l = level;
        ResurgenceGold = toInt(price.Param1 * l * l + price.Param2 * l + price.Param3 * l);
    });
}

// Only experience earned above the drop level counts. With 1500 in all and 500 at the drop level,
// 1000 is earned; below the cap 600 passes on and costs 480 gold, at the cap 1200 passes on. The
// definition's fixed amounts are added afterwards.
void CardObj::updateDevourValues() {
    const auto& levels = tables_->levels;
    const auto dropRow =
        std::ranges::find(levels, definition_->DropLevel, [](const auto& level) { return level->BaseId; });
    const int earned = toInt(Exp - (dropRow == levels.end() ? 0 : (*dropRow)->CardTotalExp));
    const double passedOn = toInt(earned * (Level == definition_->Level ? kDevourShareAtMaxLevel : kDevourShare));
    AwardExp = toInt(passedOn + definition_->DevourExp);
    DevourGold = toInt(passedOn * kDevourGoldPerExp + definition_->DevourGold);
}

// A full set of fodder gives 1000. With 4 needed, 2 fodder cards give 500; at a lucky value of 20
// against a fodder value of 100, each rock adds 20 * 1000 / 100 / 4 = 50. The sum is not capped,
// and `EvolutionCardCount` must not be 0.
double CardObj::getEvoProbability(int fodderCards, int luckyRocks) const {
    const GrowthKeys keys = GrowthKeys::of(Quality);
    const double lucky = tables_->coef(keys.luckyCoef).Param1;
    const double fodderExp = tables_->coef(keys.evolutionExpCoefFor(definition_->Style)).Param1;
    const double needed = EvolutionCardCount;
    return fodderCards / needed * 100 * 10 + lucky * 1000 / fodderExp / needed * luckyRocks;
}

void CardObj::setBuffId(int id) {
    change(buffId_, id, [&] { CurrBuffSkillObj = lookUp(tables_->buffSkills, id); });
}

// Captain skills are looked up in `buffs`, not in `buffSkills` as the ordinary buff skill is.
void CardObj::setCaptainBuffId(int id) {
    change(captainBuffId_, id, [&] { CurrCaptainSkillObj = lookUp(tables_->buffs, id); });
}

void CardObj::setEquip(EquipSlot slot, const std::string& pieceId) {
    const Ref<EquipObj> piece = pieces_ && pieces_->contains(pieceId) ? pieces_->at(pieceId) : nullptr;
    const auto index = static_cast<std::size_t>(slot);
    // The watch on the former piece ends first, so its later changes no longer reach this card.
    pieceWatches_[index].cancel();
    if (piece) pieceWatches_[index] = listen(piece->CombatObj, PROPERTY_CHANGE, [this] { updateEquipProperty(); });
    this->*kSlots[index] = piece;
    updateEquipProperty();
}

const Observable<Ref<EquipObj>>& CardObj::equip(EquipSlot slot) const {
    return this->*kSlots[static_cast<std::size_t>(slot)];
}

bool CardObj::isHasEquip() const {
    return std::ranges::any_of(kSlots, [this](auto slot) { return (this->*slot).get() != nullptr; });
}

// Totals are rebuilt from the bare stats each time, never adjusted, so repeated calls cannot
// drift: 100 with pieces of 20 and 15 gives 135. A new stat has to be listed here and in
// `CombatPropertyObj::assign`.
void CardObj::updateEquipProperty() {
    using Block = CombatPropertyObj;
    for (const auto stat :
         {&Block::Cure, &Block::Dodge, &Block::Present, &Block::SpellDefense, &Block::Ductility, &Block::Fatal,
          &Block::PhysicalDefense, &Block::PhysicalAttack, &Block::SpellAttack, &Block::HP}) {
        double total = BCombatObj.*stat;
        for (const auto slot : kSlots) {
            if (const Ref<EquipObj>& piece = (this->*slot).get()) total += piece->CombatObj.*stat;
        }
        ECombatObj.*stat = toInt(total);
    }
}

}  // namespace velmor::model
