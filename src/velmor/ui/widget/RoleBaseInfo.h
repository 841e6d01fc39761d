#pragma once

#include <vector>

#include "component/layout/HBox.h"

namespace velmor::model {
class ItemObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The currency bar, which follows the role: `make<RoleBaseInfo>(*role, std::vector{RoleBaseInfo::GOLD})`.
class RoleBaseInfo : public HBox {
public:
    enum Kind { GOLD, MONEY, HONOUR };

    RoleBaseInfo(const model::RoleObj& role, const std::vector<Kind>& kinds);

private:
    /// The number's label is named `name`.
    void addCurrency(const std::string& name, const Ref<model::ItemObj>& item);
};

}  // namespace velmor::ui
