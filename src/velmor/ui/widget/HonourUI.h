#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// A role's rank picture over the rank's name, on a medallion. It does not follow the role.
class HonourUI : public AnchorBox {
public:
    explicit HonourUI(const model::RoleObj& role);
};

}  // namespace velmor::ui
