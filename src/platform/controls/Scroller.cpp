/*
 * Moves a content control behind a clip rectangle, with one `ScrollAxis` for each direction
 * holding position and range. Touch, wheel and `scrollTo` only change the axes, then call
 * `startMotion`, which invalidates and, if something is still moving, subscribes `move` to every
 * frame. `move` advances both axes until they rest. `draw` alone turns the positions into the
 * content's place and the bar's. Ranges are set only in `draw`, so whatever needs a current range
 * validates first.
 */
#include "platform/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"

namespace platform {
namespace {

/// A touch that moves less than this is a tap.
constexpr double kDragThreshold = 10;
constexpr double kWheelStep = 80;
constexpr double kWheelSeconds = 0.15;

constexpr double kBarThickness = 4;
constexpr double kShortestBar = 20;
constexpr double kBarAlpha = 0.45;
constexpr double kBarFadeSeconds = 0.3;

}  // namespace

// The bar is added after the content and so lies above it. It is a quad of 1 by 1, so that its
// scale is its size.
Scroller::Scroller() : content_(addChild(make<Control>())), bar_(addChild(make<Quad>(1, 1))) {
    bar_->setTouchable(false);
    bar_->setAlpha(0);
    listen(*this, TOUCH, &Scroller::onTouch);
    listen(*this, WHEEL, &Scroller::onWheel);
}

Point Scroller::scrollPosition() const {
    return {across_.position(), down_.position()};
}

Point Scroller::maxScrollPosition() {
    validate();
    return {across_.range(), down_.range()};
}

Size Scroller::contentSize() {
    validate();
    return contentSize_;
}

// Validating first brings the ranges up to date, so that a target within content added just now is
// not judged by the old range.
void Scroller::scrollTo(Point position, double seconds) {
    validate();
    across_.glideTo(position.x, seconds);
    down_.glideTo(position.y, seconds);
    startMotion();
}

void Scroller::scrollToEnd(double seconds) {
    scrollTo(maxScrollPosition(), seconds);
}

// Unlike `scrollTo` this does not validate, so no layout runs in the middle of a subclass's
// change, as in `ScrollText::setText`.
void Scroller::resetScroll() {
    across_.glideTo(0, 0);
    down_.glideTo(0, 0);
    invalidate(Dirty::Scroll);
}

void Scroller::setHorizontalScrollEnabled(bool enabled) {
    across_.setEnabled(enabled);
}

void Scroller::setVerticalScrollEnabled(bool enabled) {
    down_.setEnabled(enabled);
}

void Scroller::setScrollBarVisible(bool visible) {
    bar_->setVisible(visible);
}

// A point that no child claims is tried against the scroller itself, so that a drag can also begin
// in the gaps of the content.
DisplayObject* Scroller::hitTest(Point local) {
    if (DisplayObject* hit = Control::hitTest(local)) return hit;
    return DisplayObject::hitTest(local);
}

// `captured_` outlasts `endTouch` and is cleared only when the next touch begins, so the answer
// still holds for listeners that hear the touch end.
bool Scroller::isScrolling(const Touch& touch) {
    const auto* scroller = dynamic_cast<const Scroller*>(touch.target);
    return scroller && scroller->captured_;
}

void Scroller::draw() {
    constexpr Dirty kContent = Dirty::Data | Dirty::State | Dirty::Styles | Dirty::Size | Dirty::Layout;
    if (isInvalid(kContent)) {
        const Size before = std::exchange(contentSize_, layoutContent());
        // The measured size comes before `box()` is read, since a scroller without a size of its
        // own takes that of its content. Content of 300 by 1200 in a box of 300 by 400 gives the
        // ranges 0 and 800.
        setMeasuredSize(contentSize_);
        setClipRect(Rect{0, 0, box().width, box().height});
        across_.setRange(contentSize_.width - box().width);
        down_.setRange(contentSize_.height - box().height);
        if (before != contentSize_) dispatch(CONTENT_RESIZE);
    }
    content_->setPosition(-across_.position(), -down_.position());
    showArea({across_.position(), down_.position(), box().width, box().height});
    drawScrollBar();
}

// There is one bar for both directions, and the vertical one wins if both have a range. With a
// track of 400 and a range of 800 the bar is 400 * 400 / 1200 = 133 long; at position 400, half
// the range, it starts at 133, half of the 267 left over.
void Scroller::drawScrollBar() {
    const bool isVertical = down_.range() > 0;
    const ScrollAxis& axis = isVertical ? down_ : across_;
    if (axis.range() <= 0) return bar_->setAlpha(0);

    const double track = isVertical ? box().height : box().width;
    const double length = std::max(kShortestBar, track * track / (track + axis.range()));
    const double offset = (track - length) * axis.position() / axis.range();
    if (isVertical) {
        bar_->setPosition(box().width - kBarThickness, offset);
        bar_->setScale(kBarThickness, length);
    } else {
        bar_->setPosition(offset, box().height - kBarThickness);
        bar_->setScale(length, kBarThickness);
    }
}

void Scroller::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return beginTouch(touch);
    if (!touched_) return;
    // An inner scroller that has taken the touch becomes its target. This one then lets go, so
    // that the two do not move together.
    const bool isTakenByInner = touch.target != this && isScrolling(touch);
    if (touch.phase == TouchPhase::Moved && !isTakenByInner) {
        moveTouch(touch);
    } else {
        endTouch(touch);
    }
}

void Scroller::beginTouch(const Touch& touch) {
    captured_ = false;
    dragged_ = nullptr;
    touched_ = isEnabled();
    if (!touched_) return;
    touchStart_ = touch.locationIn(*this);
    // A touch that catches moving content is captured at once, without waiting for the threshold,
    // so it does not count as a tap on what lies beneath.
    if (across_.isFlying() || down_.isFlying()) capture();
    across_.grab(touchStart_.x, touch.time);
    down_.grab(touchStart_.y, touch.time);
}

void Scroller::moveTouch(const Touch& touch) {
    const Point finger = touch.locationIn(*this);
    if (!dragged_) {
        const double sideways = std::abs(finger.x - touchStart_.x);
        const double upright = std::abs(finger.y - touchStart_.y);
        // The first direction to pass the threshold is kept until the touch ends. If both pass in
        // the same move the longer one wins: 12 sideways and 11 upright scrolls across, while a
        // tie of 12 and 12 scrolls down.
        if (down_.canScroll() && upright >= kDragThreshold) dragged_ = &down_;
        if (across_.canScroll() && sideways >= kDragThreshold && (!dragged_ || sideways > upright)) dragged_ = &across_;
        if (!dragged_) return;
        capture();
    }
    dragged_->drag(dragged_ == &down_ ? finger.y : finger.x, touch.time);
    startMotion();
}

void Scroller::endTouch(const Touch& touch) {
    touched_ = false;
    dragged_ = nullptr;
    across_.release(touch.time);
    down_.release(touch.time);
    startMotion();
}

void Scroller::capture() {
    captured_ = true;
    if (Stage* on = stage()) on->captureTouch(*this);
}

void Scroller::onWheel(Event& event, const Wheel& wheel) {
    // The wheel moves the content across only if it cannot scroll down; an ordinary vertical wheel
    // then serves as well. An event that is not used here goes on to the controls around.
    ScrollAxis& axis = down_.canScroll() ? down_ : across_;
    if (!isEnabled() || touched_ || !axis.canScroll()) return;
    event.stopPropagation();
    const double notches = &axis == &across_ && wheel.notches.x != 0 ? wheel.notches.x : wheel.notches.y;
    axis.glideBy(notches * kWheelStep, kWheelSeconds);
    startMotion();
}

void Scroller::startMotion() {
    // This comes before the early return, because a jump leaves nothing moving and must still be
    // drawn.
    invalidate(Dirty::Scroll);
    if (motion_.isActive() || !(dragged_ || across_.isMoving() || down_.isMoving())) return;
    // A fade left from the last motion would go on lowering the alpha set next.
    Tween::cancelAll(*bar_);
    bar_->setAlpha(kBarAlpha);
    motion_ = Loop::current().eachFrame(Loop::Phase::Animate, owned(&Scroller::move));
}

void Scroller::move(double seconds) {
    across_.advance(seconds);
    down_.advance(seconds);
    invalidate(Dirty::Scroll);
    // A finger resting in mid-drag keeps the subscription alive, and with it the bar in sight.
    if (dragged_ || across_.isMoving() || down_.isMoving()) return;
    motion_.cancel();
    Tween::to(*bar_, kBarFadeSeconds).alpha(0);
}

}  // namespace platform
