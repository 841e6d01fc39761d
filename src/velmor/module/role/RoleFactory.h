#pragma once

#include "velmor/module/role/RoleObj.h"

namespace velmor::model {

/// What every record of a role is made with, be it a friend's or anybody else's.
struct RoleFactory {
    /// A record with empty currencies.
    template <class RoleRecord>
    Ref<RoleRecord> create(int rid) const {
        const auto role = make<RoleRecord>(*levels, *ranks);
        role->Rid = rid;
        addCurrencies(*role);
        return role;
    }

    /// Applies one entry of the data that the server describes a role by.
    void apply(RoleObj& role, std::string_view key, const Value& value) const;
    void addCurrencies(RoleObj& role) const;

    const Rows<ConfigExpObj>* levels = nullptr;
    const Dict<RankHonourObj>* ranks = nullptr;
    std::function<Ref<ItemObj>(int itemId, double count)> createItemObj;
    /// Gives null for an unknown definition.
    std::function<Ref<CardObj>(const std::string& cardId, int definitionId)> createCardObj;
};

}  // namespace velmor::model
