#pragma once

#include <optional>

#include "core/Platform.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace velmor::ui {

/// The unseen cover of a tutorial step. It stops the touches outside its hole; without a hole it stops none.
class GuideMask : public Sprite {
public:
    GuideMask(const std::optional<Rect>& hole, bool isBlocking) : hole_(hole), isBlocking_(isBlocking) {}

    bool hasHole() const { return hole_.has_value(); }
    void setBlocking(bool isBlocking) { isBlocking_ = isBlocking; }

    /// Whether the touch under way is one that the step asks for.
    bool isPassed() const { return !hole_ || isTouchInHole_; }
    /// With every touch that reaches the stage.
    void follow(const Touch& touch);

    DisplayObject* hitTest(Point local) override;

private:
    std::optional<Rect> hole_;
    bool isBlocking_;
    bool isTouchInHole_ = false;
};

}  // namespace velmor::ui
