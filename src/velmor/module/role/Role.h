#pragma once

#include "velmor/module/IModule.h"
#include "velmor/module/role/RoleFactory.h"

namespace velmor::model {

/// Turns what the server says of a role into a record. It keeps none itself.
class Role : public IModule {
public:
    static constexpr std::string_view NAME = "Role";

    struct Lookups {
        RoleFactory factory;
        std::function<Ref<ConfigCardObj>(int definitionId)> getCardConfigObj;
        std::function<Ref<VipObj>(int payNum)> getVipObj;
    };

    void reset(Lookups lookups) { lookups_ = std::move(lookups); }

    /// `data` is keyed by the record's field names; its "Leadership" is the bought part.
    Ref<RoleObj> createRoleObj(int rid, const Value& data) const;
    /// Applies a reply's role section, whose "Leadership" is the total.
    void updateRoleObj(RoleObj& role, const Value& section) const;

private:
    void apply(RoleObj& role, std::string_view key, const Value& value) const;

    Lookups lookups_;
};

}  // namespace velmor::model
