#pragma once

#include "core/animation/IAnimation.h"
#include "platform/event/EventDispatcher.h"

namespace velmor {

/// An animation that the shared clock drives from its construction until `setRemove(true)`. Its maker keeps it alive.
class AnimationItem : public platform::EventDispatcher, public IAnimation {
public:
    AnimationItem();

    void update() override {}
    int speed() const override { return speed_; }
    void setSpeed(int speed) override { speed_ = speed; }
    bool isRemove() const override { return remove_; }
    /// True takes it off the clock at once, and for good.
    void setRemove(bool remove) override;

private:
    int speed_ = 1;
    bool remove_ = false;
};

}  // namespace velmor
