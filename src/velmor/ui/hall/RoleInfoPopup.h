#pragma once

#include "velmor/ui/base/MenuPopup.h"

namespace velmor::model {
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

/// The player's figures as they are when it opens.
class RoleInfoPopup : public MenuPopup {
public:
    explicit RoleInfoPopup(Ref<model::RoleObj> role) : MenuPopup(500, 350), role_(std::move(role)) {}

protected:
    void initContent() override;

private:
    Ref<model::RoleObj> role_;
};

}  // namespace velmor::ui
