#pragma once

#include <string_view>

#include "core/Platform.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace velmor::ui {

/// A picture wider than the screen, which a finger drags sideways with all that stands on it.
class DraggableMap : public Sprite {
public:
    explicit DraggableMap(std::string_view background);

    /// The whole offset nearest to `offset` at which the picture still fills the visible width.
    int getX(double offset) const;
    /// A locked map ignores drags.
    void setLocked(bool locked) { isLocked_ = locked; }

protected:
    /// Every step of a drag comes here.
    virtual void scrollTo(double offset) { setX(getX(offset)); }

private:
    void onTouch(const Touch& touch);

    double backgroundWidth_;
    bool isLocked_ = false;
};

}  // namespace velmor::ui
