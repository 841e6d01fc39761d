/*
 * Loads card definitions, picks those for the handbook, and creates and updates cards from
 * positional records. A card is made from its definition first, then its record's fields are
 * applied, and last come the previews of its next forms, which copy the card's experience. All
 * cards made since the last `reset` share one `CardTables` object with this model.
 */
#include "velmor/module/card/Card.h"

#include "platform/loop/Diagnostics.h"
#include "platform/value/Text.h"
#include "velmor/Config.h"
#include "velmor/module/card/CardConfig.h"
#include "velmor/module/card/PositionalRecord.h"

namespace velmor::model {
namespace {

// Positions of the fields in a card's record. `kFirstSlot` is 7 and `kFieldCount` 13, so 7 to 12
// are six equipment slots; a new field before the slots shifts them all.
enum RecordIndex { kCid, kExp, kIsUse, kIsLock, kBuffId, kIsCaptain, kCaptainBuffId, kFirstSlot, kFieldCount = 13 };

constexpr int kLastStyleT = 4;
constexpr int kLastStyleS = 12;

void applyField(CardObj& card, int index, const Value& value) {
    switch (index) {
        case kCid: break;  // comes with the definition
        case kExp: card.setExp(value.asNumber()); break;
        case kIsUse: card.IsUse = value.asInt(); break;
        case kIsLock: card.IsLock = value.asInt(); break;
        case kBuffId: card.setBuffId(value.asInt()); break;
        case kIsCaptain: card.IsCaptain = value.asInt(); break;
        case kCaptainBuffId: card.setCaptainBuffId(value.asInt()); break;
        // Index 9 becomes slot 9 - 7 = 2. The cast relies on the range check in `applyFields`.
        default: card.setEquip(static_cast<EquipSlot>(index - kFirstSlot), value.asText());
    }
}

void applyFields(CardObj& card, const Value& fields) {
    for (const auto& [key, value] : fields.entries()) {
        const std::optional<int> index = positionalIndex(key);
        // Keys that are not positions are ignored, whereas a position outside 0 to 12 is a fault.
        // Fields before the bad one have been applied by then.
        if (!index) continue;
        if (*index < 0 || *index >= kFieldCount) throw DataFault("cardObj 没有" + key + "属性");
        applyField(card, *index, value);
    }
}

void linkSkills(ConfigCardObj& card, const CardTables& tables) {
    for (const std::string& id : split(card.BuffSkill, "|")) {
        // Unknown buff skills are left out, so the list may be shorter than the text. The three
        // skills below are null when unknown.
        if (auto buffSkill = lookUp(tables.buffSkills, parseInt(id))) card.BuffObjList.push_back(std::move(buffSkill));
    }
    card.ActiveSkillObj = lookUp(tables.skills, card.ActiveSkill);
    card.GeneralSkillObj = lookUp(tables.skills, card.GeneralSkill);
    card.PassiveSkillObj = lookUp(tables.buffs, card.PassiveSkill);
}

}  // namespace

void Card::reset(std::string_view table, CardTables tables) {
    // A new object each time: cards made before keep the tables they were given.
    tables_ = make<CardTables>(std::move(tables));
    definitions_.clear();
    handBook_ = {};
    handBookNames_.clear();
    createObjectListCallBack<ConfigCardObj>(table, [this](const auto& definition) { addCard(definition); });
}

void Card::removeAll() {
    definitions_.clear();
    // Cleared in place, so cards that share these tables lose the definitions too.
    tables_->definitions.clear();
}

void Card::addCard(const Ref<ConfigCardObj>& definition) {
    ConfigCardObj& card = *definition;
    definitions_.push_back(definition);
    // Entered in the shared tables as well, through which cards reach the definitions.
    tables_->definitions[card.BaseId] = definition;
    addToHandBook(definition);
    linkSkills(card, *tables_);
    card.Layout = CardConfig::entry(CardConfig::careerLayoutDic, card.Vocation);
    card.Vocation_Lan = CardConfig::entry(CardConfig::vocationConfig, card.Vocation);
    card.Card_URL = std::string(Config::CARD_PATH) + "/" + card.ResourceId + ".png";
    card.Head_URL = std::string(Config::CARD_HEAD_PATH) + "/" + card.ResourceId + ".png";
    card.Big_Head_URL = std::string(Config::CARD_BIG_PATH) + "/big_" + card.ResourceId + ".png";
}

/// The handbook shows the first qualifying definition of each name.
void Card::addToHandBook(const Ref<ConfigCardObj>& definition) {
    const ConfigCardObj& card = *definition;
    // The last style of `kLastStyleS` qualifies whatever the type and colour; the other two rules
    // need both of their conditions.
    const bool isRole = (card.getType() == kRoleCard && card.QualityColor == kOrange) ||
                        (card.getType() == kChampionCard && card.Style == kLastStyleT) || card.Style == kLastStyleS;
    const bool isHero = card.getType() == kHeroCard && card.QualityColor == kPurple;
    // The name is recorded only for a qualifying definition, so one that fails the test does not
    // block a later one of the same name.
    if (!(isRole || isHero) || !handBookNames_.insert(card.Name).second) return;
    handBook_.all.push_back(definition);
    // Not exclusive: a purple hero card of style 12 enters both lists, but `all` only once.
    if (isRole) handBook_.roles.push_back(definition);
    if (isHero) handBook_.heroes.push_back(definition);
}

Ref<CardObj> Card::createCardObj(const std::string& id, int definitionId, const Value& record,
                                 Ref<const EquipDict> pieces) const {
    // Without pieces of its own the card uses the player's.
    Ref<CardObj> card = getCardObj(id, definitionId, pieces ? std::move(pieces) : playerPieces_);
    if (!card) return nullptr;
    applyFields(*card, record);
    // Comes after the fields, since the previews take over the experience just set.
    setIntensifyCardObj(*card);
    return card;
}

Ref<CardObj> Card::getCardObj(const std::string& id, int definitionId, Ref<const EquipDict> pieces) const {
    Ref<ConfigCardObj> definition = getCardConfigObj(definitionId);
    if (!definition) return nullptr;
    Ref<CardObj> card = make<CardObj>(tables_, std::move(pieces));
    card->setConfigObj(std::move(definition));
    card->Id = id;
    return card;
}

void Card::updateCardObj(CardObj& card, const Value& changes) const {
    const int definitionId = changes[kCid].asInt();
    // An id of 0 or the card's present one means the same form, so only the fields are applied.
    if (definitionId == 0 || definitionId == card.Cid) return applyFields(card, changes);

    Ref<ConfigCardObj> definition = getCardConfigObj(definitionId);
    // The whole change is dropped, fields included, so the card never mixes a new record with its
    // old definition.
    if (!definition) return trace("Skipped the change of card " + card.Id + ": unknown definition");
    card.setConfigObj(std::move(definition));
    applyFields(card, changes);
    // Called even if the changes hold no experience, because the definition behind the card is now
    // another.
    card.applyExp();
    setIntensifyCardObj(card);
}

/// Builds the previews of the card's next forms. One whose form the definition lacks stays as it was.
void Card::setIntensifyCardObj(CardObj& card) const {
    const auto build = [&](Ref<CardObj>& preview, int definitionId) {
        if (definitionId == 0) return;
        // Previews come from `getCardObj` and not `createCardObj`, so they get no previews of
        // their own and a chain of forms is not followed further.
        preview = getCardObj("0", definitionId, playerPieces_);
        // An id that is set but unknown leaves the preview null.
        if (!preview) return;
        preview->setExp(card.Exp);
        preview->Group = card.Group;
    };
    build(card.EvoCardObj, card.ConfigObj->EvolveCardId);
    // The T and S forms are built only for a card with `IsSoul` set.
    if (!card.IsSoul) return;
    build(card.SoulTCardObj, card.ConfigObj->TEvolveCardId);
    build(card.SoulSCardObj, card.ConfigObj->SEvolveCardId);
}

}  // namespace velmor::model
