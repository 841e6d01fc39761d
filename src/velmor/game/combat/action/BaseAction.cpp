#include "velmor/game/combat/action/BaseAction.h"

#include <cmath>
#include <numbers>

namespace velmor::game {

void BaseAction::update() {
    // What a hand-over starts makes the fighter let go of the actions that have ended.
    const auto self = shared_from_this();
    step();
}

void BaseAction::handOver() {
    std::exchange(next_, {})();
}

void BaseAction::finish() {
    setRemove(true);
    handOver();
}

void BaseAction::turnFace(double degrees) {
    face().setRotation(degrees * std::numbers::pi / 180);
}

double BaseAction::restingWidth() const {
    // Without the rounding noise of the art's scale, which would cost a tick.
    return std::round(face().localBounds().width * 1000) / 1000;
}

void BaseAction::squeezeFace(double width) {
    if (const double resting = restingWidth(); resting > 0) face().setScaleX(width / resting);
}

void BaseAction::shiftPivot(Point shift) {
    const Point pivot = face().frameCenter() + shift;
    face().setPivot(pivot.x, pivot.y);
    face().setPosition(shift);
}

}  // namespace velmor::game
