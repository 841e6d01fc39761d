/*
 * Turns pointer calls into events for one touch at a time. A touch begins with a hit test, after
 * which `holders_` lists the target and its ancestors; later calls go to the first of these still
 * on the stage, until the touch ends or is cancelled. Text entry passes to the keyboard, if there
 * is one.
 */
#include "platform/display/Stage.h"

#include <climits>
#include <utility>

#include "platform/loop/Loop.h"

namespace platform {
namespace {

Stage* currentStage = nullptr;

}  // namespace

Stage::Stage(double width, double height) : size_{width, height} {
    presence_ = Presence::OnStage;
    currentStage = this;
}

Stage::~Stage() {
    // A stage made later may have taken the place, and then keeps it.
    if (currentStage == this) currentStage = nullptr;
}

Stage* Stage::current() {
    return currentStage;
}

DisplayObject* Stage::hitTest(Point point) {
    if (!isTouchable() || !localBounds().contains(point)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(point);
    return hit ? hit : this;
}

void Stage::touchBegan(Point point) {
    // A touch still in progress is cancelled first, so its target hears an end.
    touchCancelled();
    DisplayObject* target = hitTest(point);
    if (!target) return;
    holdTouch(*target);
    touchPosition_ = point;
    raiseTouch(touchTarget(), TouchPhase::Began, point);
}

void Stage::touchMoved(Point point) {
    if (isTouched() && point != touchPosition_) raiseTouch(touchTarget(), TouchPhase::Moved, point);
}

void Stage::touchEnded(Point point) {
    finishTouch(TouchPhase::Ended, point);
}

void Stage::touchCancelled() {
    finishTouch(TouchPhase::Cancelled, touchPosition_);
}

void Stage::tap(Point point) {
    touchBegan(point);
    touchEnded(point);
}

void Stage::wheel(Point point, Point notches) {
    if (DisplayObject* target = hitTest(point)) target->bubble(WHEEL, {point, notches});
}

void Stage::captureTouch(DisplayObject& holder) {
    const Ref<DisplayObject> target = touchTarget();
    if (!target || target.get() == &holder) return;
    holdTouch(holder);
    // The cancellation bubbles up from the old target. This listener, of the highest priority and
    // meant for this call alone, stops it at `holder`, which goes on with the touch.
    Owner barrier;
    barrier.listen(
        holder, TOUCH, [](Event& event) { event.stopImmediatePropagation(); }, INT_MAX);
    raiseTouch(target, TouchPhase::Cancelled, touchPosition_);
}

void Stage::holdTouch(DisplayObject& target) {
    holders_.clear();
    for (DisplayObject* step = &target; step; step = step->parent()) holders_.push_back(step->weak_from_this());
}

Ref<DisplayObject> Stage::touchTarget() const {
    for (const auto& holder : holders_) {
        // If a touched button is removed from its list, the list hears the rest.
        if (auto object = holder.lock(); object && object->stage() == this) return object;
    }
    return nullptr;
}

void Stage::raiseTouch(const Ref<DisplayObject>& target, TouchPhase phase, Point point) {
    const Point previous = std::exchange(touchPosition_, point);
    if (target) target->bubble(TOUCH, {phase, target.get(), point, previous, Loop::current().now()});
}

void Stage::finishTouch(TouchPhase phase, Point point) {
    const Ref<DisplayObject> target = touchTarget();
    // Cleared before the event goes out, so its listeners find `isTouched` false.
    holders_.clear();
    raiseTouch(target, phase, point);
}

void Stage::startTextInput(const Rect& field) {
    if (keyboard_) keyboard_->startTextInput(field);
}

void Stage::stopTextInput() {
    if (keyboard_) keyboard_->stopTextInput();
}

std::string Stage::clipboardText() const {
    return keyboard_ ? keyboard_->clipboardText() : std::string();
}

}  // namespace platform
