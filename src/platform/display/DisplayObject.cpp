/*
 * Places an object in its parent's space and takes it through its life on and off the stage.
 * `transform` is built afresh from position, pivot, scale, skew and rotation, and bounds,
 * conversions and painting all rest on it. `presence_` records what the object has been told:
 * `enterStage` sets it on arrival, and on departure `announceLeaving` must run over the subtree
 * before `leaveStage` does. Handlers may add, remove or dispose in the middle of these walks, so
 * state is changed before a handler is called and tested again after it.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Census.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"

namespace platform {
namespace {

/// Drops the rounding noise of scaling, so that a size reads back as it was set.
double tidied(double length) {
    // Keeps six decimals: 0.30000000000000004 reads back as 0.3.
    constexpr double kSteps = 1e6;
    return std::round(length * kSteps) / kSteps;
}

}  // namespace

DisplayObject::DisplayObject() {
    ++census::displayObjects;
}

DisplayObject::~DisplayObject() {
    --census::displayObjects;
}

void DisplayObject::setName(std::string name) {
    name_ = std::move(name);
}

void DisplayObject::setPosition(double x, double y) {
    position_ = {x, y};
}

void DisplayObject::setPivot(double x, double y) {
    pivot_ = {x, y};
}

void DisplayObject::centerPivot() {
    pivot_ = localBounds().center();
}

void DisplayObject::setScale(double x, double y) {
    scale_ = {x, y};
}

void DisplayObject::setRotation(double rotation) {
    rotation_ = rotation;
}

void DisplayObject::setSkewX(double skew) {
    skew_.x = skew;
}

void DisplayObject::setSkewY(double skew) {
    skew_.y = skew;
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that a NaN becomes 0 too.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setVisible(bool visible) {
    visible_ = visible;
}

double DisplayObject::width() const {
    return tidied(bounds().width);
}

double DisplayObject::height() const {
    return tidied(bounds().height);
}

void DisplayObject::setWidth(double width) {
    // With the scale back at 1 or -1, `bounds` gives the natural width to divide by. A scale of
    // -0.5 on a natural 50 becomes -1, and then -2 for a width of 100. An object without width
    // keeps the 1 or -1.
    scale_.x = std::copysign(1.0, scale_.x);
    if (const double natural = bounds().width; natural > 0) scale_.x *= std::max(width, 0.0) / natural;
}

void DisplayObject::setHeight(double height) {
    scale_.y = std::copysign(1.0, scale_.y);
    if (const double natural = bounds().height; natural > 0) scale_.y *= std::max(height, 0.0) / natural;
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    return transformTo(space).apply(localBounds());
}

Rect DisplayObject::bounds() const {
    return transform().apply(localBounds());
}

Matrix DisplayObject::transform() const {
    Matrix map{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0 || skew_.x != 0 || skew_.y != 0) {
        const double acrossAngle = rotation_ + skew_.y;
        const double downAngle = rotation_ + skew_.x;
        map = {scale_.x * std::cos(acrossAngle), scale_.x * std::sin(acrossAngle), -scale_.y * std::sin(downAngle),
               scale_.y * std::cos(downAngle)};
    }
    // Puts the pivot exactly on the position, and so must come before the offset is set. Position
    // 100, pivot 10 and scale 2 give an offset of 80, and the pivot lands at 10 * 2 + 80 = 100.
    const Point origin = position_ - map.apply(pivot_);
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

// Climbs from here towards the root. When `space` is an ancestor or null, the climb ends there and
// the map is complete; otherwise it goes on past the root and comes down again by the inverse of
// the path from `space`. Both must therefore be in the same tree.
Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix map;
    const DisplayObject* step = this;
    for (; step && step != space; step = step->parent_) map = map.then(step->transform());
    return step == space ? map : map.then(space->transformTo(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformTo(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible_ && touchable_ && localBounds().contains(local) ? this : nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->asStage();
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (hasEnded()) return;
    // Ending comes before the hook and the listeners, so that a nested call returns at once.
    end();
    onDispose();
    removeAllListeners();
}

void DisplayObject::paint(Painter& painter) {
    // Skips the children as well, since a container paints them from `render`.
    if (!visible_ || alpha_ == 0) return;
    const Painter::Scope scope(painter);
    painter.enter(transform(), alpha_, blendMode_);
    render(painter);
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::onListenerAdded(std::string_view name) {
    if (name != ENTER_FRAME.name || frameStep_.isActive()) return;
    frameStep_ = Loop::current().eachFrame(Loop::Phase::Animate, owned(&DisplayObject::enterFrame));
}

// The first frame without a listener cancels the step, and `onListenerAdded` starts it again when
// needed. Off the stage the step stays active but dispatches nothing.
void DisplayObject::enterFrame(double seconds) {
    if (!hasListener(ENTER_FRAME.name)) {
        frameStep_.cancel();
    } else if (presence_ == Presence::OnStage) {
        dispatch(ENTER_FRAME, seconds);
    }
}

// Each step is guarded by itself: one failing handler must not leave a subtree half on the stage.

void DisplayObject::enterStage() {
    if (presence_ != Presence::OffStage || !parent_ || parent_->presence_ != Presence::OnStage) return;
    presence_ = Presence::OnStage;
    Loop::current().guarded([this] {
        dispatch(ADDED_TO_STAGE);
        // The listeners may have taken the object off again. The children test their parent's
        // presence for themselves, so the walk below then does nothing.
        if (presence_ == Presence::OnStage) onAddedToStage();
    });
    forEachChild(&DisplayObject::enterStage);
}

void DisplayObject::announceLeaving() {
    if (presence_ == Presence::OnStage) {
        presence_ = Presence::Leaving;
        Loop::current().guarded([this] { dispatch(REMOVED_FROM_STAGE); });
    }
    // Stands outside the first test so that a nested removal, which finds the object already
    // `Leaving`, still announces to the rest of the subtree.
    if (presence_ == Presence::Leaving) forEachChild(&DisplayObject::announceLeaving);
}

void DisplayObject::leaveStage() {
    if (presence_ == Presence::Leaving) {
        presence_ = Presence::OffStage;
        Loop::current().guarded([this] { onRemovedFromStage(); });
    }
    // Goes on below an object that is already `OffStage`, as its children may still be `Leaving`
    // when calls nest.
    if (presence_ == Presence::OffStage) forEachChild(&DisplayObject::leaveStage);
}

}  // namespace platform
