/*
 * Picks the picture of a role's honour rank by the role's camp, and clears it when RankHonour is
 * null.
 */
#include "velmor/ui/widget/HonourICON.h"

#include "component/ComponentFactory.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RankHonourObj.h"

namespace velmor::ui {

void HonourICON::setRoleObj(const model::RoleObj& role) {
    setTexture(role.RankHonour ? getTexture(role.RankHonour->imageFor(role.Camp)) : nullptr);
}

}  // namespace velmor::ui
