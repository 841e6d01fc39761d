/*
 * Keeps records in the role's slot under ids drawn from one counter of the world. Access to a
 * record first checks that the role holds it, and definitions are looked up in the table that
 * shares the slot's name.
 */
#include "devserver/role/Holdings.h"

namespace devserver {

Value Holdings::record(const Value& id) const {
    require(has(id), kTextNotAllowed);
    return records()[id.asText()];
}

const Value& Holdings::definition(const Value& id) const {
    return requireDefinition(record(id)[0]);
}

const Value& Holdings::requireDefinition(const Value& definitionId) const {
    const Value& row = role_.call().tables()[table_].find(definitionId);
    require(!row.isNone(), kTextNotAllowed);
    return row;
}

std::string Holdings::insert(Value record) {
    Value& lastId = role_.call().world("lastHoldingId");
    // The counter only rises, so the id of an erased record is not given out again.
    lastId = lastId.asInt() + 1;
    records().set(lastId.asText(), std::move(record));
    return lastId.asText();
}

void Holdings::erase(const Value& id) {
    require(has(id), kTextNotAllowed);
    records().erase(id.asText());
}

void Holdings::setField(const Value& id, int index, Value value) {
    require(has(id), kTextNotAllowed);
    records().edit(id.asText()).editList().at(index) = std::move(value);
}

}  // namespace devserver
