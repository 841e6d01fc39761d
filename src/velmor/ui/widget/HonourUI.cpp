/*
 * Stacks an honour picture and a rank name over a medallion, once, in the constructor.
 */
#include "velmor/ui/widget/HonourUI.h"

#include <fmt/format.h>

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/widget/HonourICON.h"

namespace velmor::ui {

HonourUI::HonourUI(const model::RoleObj& role) {
    addChild(getImage("border_13"), kCentered);
    const auto stack = addChild(make<VBox>(0, HAlign::Center), kCentered);
    stack->addChild(make<HonourICON>())->setRoleObj(role);
    // Camp 1 with rank 3 asks for "rankname_str_1_3"; without a RankHonour there is no name.
    if (role.RankHonour) stack->addChild(getImage(fmt::format("rankname_str_{}_{}", role.Camp, role.Rank.get())));
}

}  // namespace velmor::ui
