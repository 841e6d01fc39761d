#pragma once

#include "platform/tween/Tween.h"
#include "velmor/game/combat/action/BaseAction.h"

namespace velmor::game {

/// Bobs the face while the map scrolls, at the same pace at every speed.
class WalkAction : public BaseAction {
public:
    using BaseAction::BaseAction;

    /// Sets off after a random wait, so that a team is out of step.
    void startMove();
    void stopMove();

private:
    void step() override {}
    void lift();
    void land();
    void drawBack();

    Subscription setOff_;
    Tween tween_;
};

}  // namespace velmor::game
