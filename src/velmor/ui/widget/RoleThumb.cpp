/*
 * Shows a role through CardThumb by handing it the captain, and supplies the role's own level
 * through shownLevel.
 */
#include "velmor/ui/widget/RoleThumb.h"

#include "velmor/module/role/RoleObj.h"

namespace velmor::ui {

RoleThumb::RoleThumb(Ref<model::RoleObj> role, bool isShowLevel, bool isView)
    : CardThumb(nullptr, {.isShowLevel = isShowLevel, .isView = isView}) {
    setRoleObj(std::move(role));
}

void RoleThumb::setRoleObj(Ref<model::RoleObj> role) {
    role_ = std::move(role);
    if (role_) setCardObj(role_->Captain);
    // Needed for a null role too: no card is set then, but shownLevel now gives nothing.
    invalidate(Dirty::Data);
}

std::optional<int> RoleThumb::shownLevel() const {
    return role_ ? std::optional(role_->Level.get()) : std::nullopt;
}

}  // namespace velmor::ui
