#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The player's portrait in a ring. It is drawn once and takes no taps. A length of 0 follows the ring.
class RoleRoundThumb : public AnchorBox {
public:
    RoleRoundThumb(Ref<model::RoleObj> role, double w, double h, double pictureWidth, double pictureHeight);

private:
    void initialize() override;

    Ref<model::RoleObj> role_;
    Size pictureSize_;
};

}  // namespace velmor::ui
