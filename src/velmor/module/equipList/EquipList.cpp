/*
 * Keeps the player's pieces in a list and a dictionary, with a second such pair for the unworn
 * ones. Records become pieces in `createEquipObj`, and `addEquipObj` stores them or passes their
 * values to `updateEquipObj` if the Id is held. `setUnworn` keeps the second pair in step with
 * `IsUse`, so a held piece's `IsUse` must be changed through `updateEquipObj`. `reset` has to come
 * first, as it brings the definitions and levels.
 */
#include "velmor/module/equipList/EquipList.h"

#include "platform/loop/Diagnostics.h"
#include "velmor/events/EquipEvent.h"
#include "velmor/module/card/PositionalRecord.h"
#include "velmor/module/equipList/EquipListSort.h"

namespace velmor::model {
namespace {

// The order is that of the record; `kFieldCount` is the number of fields, 5, and no field itself.
enum RecordIndex { kEid, kExp, kIsUse, kIsLock, kPosition, kFieldCount };

/// Sets the fields that are there, but for the definition.
void applyFields(EquipObj& piece, const Value& fields) {
    if (!fields[kExp].isNone()) piece.setExp(fields[kExp].asInt());
    if (!fields[kIsUse].isNone()) piece.IsUse = fields[kIsUse].asInt();
    if (!fields[kIsLock].isNone()) piece.IsLock = fields[kIsLock].asInt();
    if (!fields[kPosition].isNone()) piece.Position = fields[kPosition].asInt();
}

// Checks each key before anything is applied, so a change with a wrong index, such as 5, leaves
// the piece untouched.
void requireKnownIndices(const Value& changes) {
    for (const auto& [key, value] : changes.entries()) {
        const int index = positionalIndex(key).value_or(-1);
        if (index < 0 || index >= kFieldCount) throw DataFault("equipObj 没有" + key + "属性");
    }
}

}  // namespace

void EquipList::reset(Dict<ConfigEquipObj> definitions, EquipObj::Levels levels) {
    definitions_ = std::move(definitions);
    levels_ = make<EquipObj::Levels>(std::move(levels));
    // Held pieces refer to the former definitions and levels, so they go too. No update event is
    // sent.
    removeAll();
}

void EquipList::removeAll() {
    pieces_.clear();
    // Emptied in place, because callers of `getEquipDict` share this very dictionary.
    piecesById_->clear();
    unworn_.clear();
    unwornById_.clear();
}

Ref<EquipObj> EquipList::createEquipObj(const std::string& id, const Value& record) const {
    Ref<ConfigEquipObj> definition = lookUp(definitions_, record[kEid].asInt());
    if (!definition) {
        trace("Skipped piece " + id + ": unknown definition");
        return nullptr;
    }
    Ref<EquipObj> piece = make<EquipObj>(id, std::move(definition), levels_);
    // After the constructor, since `setExp` needs the definition and the levels.
    applyFields(*piece, record);
    return piece;
}

Ref<const EquipDict> EquipList::createEquipDict(const Value& records) const {
    const Ref<EquipDict> pieces = make<EquipDict>();
    for (const auto& [id, record] : records.entries()) {
        if (Ref<EquipObj> piece = createEquipObj(id, record)) (*pieces)[id] = std::move(piece);
    }
    return pieces;
}

Ref<EquipObj> EquipList::addEquipObj(const std::string& id, const Value& record) {
    // Built even when the Id is held: an unknown definition is then refused before any change, and
    // fields that the record lacks get a new piece's values.
    Ref<EquipObj> piece = createEquipObj(id, record);
    if (!piece) return nullptr;
    if (const Ref<EquipObj> held = getEquipObj(id)) {
        // In place, so that its wearer and its tiles follow.
        updateEquipObj(held, Value::list({piece->Eid.get(), piece->Exp, piece->IsUse.get(), piece->IsLock.get(),
                                          piece->Position.get()}));
        piece = held;
    } else {
        pieces_.push_back(piece);
        (*piecesById_)[id] = piece;
        setUnworn(piece, piece->IsUse == 0);
    }
    send(EQUIPLIST_UPDATE_DATA, {pieces_, piece});
    return piece;
}

void EquipList::removeEquipObj(const std::string& id) {
    // This reference keeps the piece alive through the erasures, for the event to carry.
    const Ref<EquipObj> piece = getEquipObj(id);
    if (!piece) return;
    std::erase(pieces_, piece);
    piecesById_->erase(piece->Id);
    setUnworn(piece, false);
    send(EQUIPLIST_UPDATE_DATA, {pieces_, piece});
}

void EquipList::updateEquipObj(const Ref<EquipObj>& piece, const Value& changes) {
    requireKnownIndices(changes);
    // A missing or zero definition id keeps the present definition.
    if (const int definitionId = changes[kEid].asInt()) {
        Ref<ConfigEquipObj> definition = lookUp(definitions_, definitionId);
        // Nothing has been changed yet, so the other fields of the change are dropped as well.
        if (!definition) return trace("Skipped the change of piece " + piece->Id + ": unknown definition");
        piece->setConfigObj(std::move(definition));
        // Levels depend on the grade and stats on the definition, so the old experience is worked
        // out anew. If the change brings experience, `applyFields` does it.
        if (changes[kExp].isNone()) piece->setExp(piece->Exp);
    }
    // Before the field, so that whoever hears of it finds the lists up to date.
    if (!changes[kIsUse].isNone()) setUnworn(piece, changes[kIsUse].asInt() == 0);
    applyFields(*piece, changes);
}

void EquipList::setUnworn(const Ref<EquipObj>& piece, bool isUnworn) {
    if (isUnworn) {
        // List and dictionary change only together, so telling a piece's present state again adds
        // or removes nothing.
        if (unwornById_.emplace(piece->Id, piece).second) unworn_.push_back(piece);
    } else if (unwornById_.erase(piece->Id) > 0) {
        std::erase(unworn_, piece);
    }
}

Ref<EquipObj> EquipList::getEquipObj(const std::string& id) const {
    const auto found = piecesById_->find(id);
    return found == piecesById_->end() ? nullptr : found->second;
}

EquipObjList EquipList::getEquipObjByList(const Value& ids) const {
    EquipObjList found;
    // An Id that is not held gives null, so the result has one place for each id asked for.
    for (const Value& id : ids.items()) found.push_back(getEquipObj(id.asText()));
    return found;
}

EquipObjList EquipList::getEquipUpgradeList(const std::string& id) const {
    // The piece itself may be neither worn nor locked, so it has to be left out by Id.
    return sparePieces([&](const EquipObj& piece) { return piece.Id != id && piece.ConfigObj->Quality > 0; });
}

EquipObjList EquipList::getSameEquipList(int definitionId) const {
    return sparePieces([&](const EquipObj& piece) { return piece.ConfigObj->BaseId == definitionId; });
}

EquipObjList EquipList::sparePieces(const std::function<bool(const EquipObj&)>& keeps) const {
    EquipObjList spare;
    for (const auto& piece : pieces_) {
        // Worn or locked pieces are never offered, whatever `keeps` says.
        if (piece->IsUse == 0 && piece->IsLock == 0 && keeps(*piece)) spare.push_back(piece);
    }
    return EquipListSort::sort(std::move(spare));
}

}  // namespace velmor::model
