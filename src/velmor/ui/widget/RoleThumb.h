#pragma once

#include "velmor/ui/widget/CardThumb.h"

namespace velmor::ui {

/// A role, shown by its captain, with the role's level.
class RoleThumb : public CardThumb {
public:
    explicit RoleThumb(Ref<model::RoleObj> role = nullptr, bool isShowLevel = false, bool isView = true);

    const Ref<model::RoleObj>& roleObj() const { return role_; }
    /// Null leaves the card as it was.
    void setRoleObj(Ref<model::RoleObj> role);

private:
    std::optional<int> shownLevel() const override;

    Ref<model::RoleObj> role_;
};

}  // namespace velmor::ui
