#pragma once

#include "devserver/role/Role.h"

namespace devserver {

/// What cards and equipment share: a role's records by Id, each a list that begins with a definition id. Whatever
/// changes here reaches the role's client by itself, as a section of its next reply.
///
/// Ids are digit texts, unique in the world. Every operation refuses the call for an Id that the role does not hold.
class Holdings {
public:
    /// Id to record, as the client is sent them.
    Value all() const { return Value::map(records().entries()); }
    int count() const { return static_cast<int>(records().size()); }
    bool has(const Value& id) const { return records().has(id.asText()); }
    Value record(const Value& id) const;
    /// The row of the record's definition.
    const Value& definition(const Value& id) const;

protected:
    /// `table` names the table of the definitions, and the role's slot too.
    Holdings(const Role& role, std::string_view table) : role_(role), table_(table) {}

    const Value& requireDefinition(const Value& definitionId) const;
    /// Returns the new Id.
    std::string insert(Value record);
    void erase(const Value& id);
    void setField(const Value& id, int index, Value value);

    Role role_;

private:
    Value& records() const { return role_.state(table_); }

    std::string_view table_;
};

}  // namespace devserver
