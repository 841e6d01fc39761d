/*
 * Bobs a face through a chain of tweens, each starting the next on completion, until `stopMove`
 * breaks the chain.
 */
#include "velmor/game/combat/action/WalkAction.h"

#include "platform/loop/Loop.h"
#include "platform/value/Number.h"

namespace velmor::game {
namespace {

constexpr double kLongestWaitMilliseconds = 200;
constexpr double kLiftScale = 1.1;
constexpr double kStride = 10;
constexpr double kStepSeconds = 0.15;
constexpr double kDrawBackSeconds = 0.1;

}  // namespace

void WalkAction::startMove() {
    setOff_ = after(roundHalfUp(Loop::current().random().next() * kLongestWaitMilliseconds), &WalkAction::lift);
}

void WalkAction::stopMove() {
    // Both are cancelled, since a pending start or a running tween would otherwise move the face
    // again. The action leaves the clock only once the face has settled.
    setOff_.cancel();
    tween_.cancel();
    tween_ = Tween::to(face(), kStepSeconds).scale(1).x(0).onComplete(owned([this] { setRemove(true); }));
}

void WalkAction::lift() {
    tween_ = Tween::to(face(), kStepSeconds).scale(kLiftScale).x(kStride).onComplete(owned(&WalkAction::land));
}

void WalkAction::land() {
    // The face comes down still shifted forward. `drawBack` then returns it, closing a cycle of
    // 0.4 s.
    tween_ = Tween::to(face(), kStepSeconds).scale(1).onComplete(owned(&WalkAction::drawBack));
}

void WalkAction::drawBack() {
    tween_ = Tween::to(face(), kDrawBackSeconds).x(0).onComplete(owned(&WalkAction::lift));
}

}  // namespace velmor::game
