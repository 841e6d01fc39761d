/*
 * Gathers changes to controls and redraws them together. `invalidate` sets bits in `dirty_`, and
 * `schedule` marks the controls above as holding something stale and queues the outermost one. In
 * the loop's validate phase `validateQueued` works down from there through `validate`, `drawOnce`
 * and `validateChildren`. A control drawn at a new size invalidates its parent's layout, which
 * sends work back up and is why validation runs in passes. Asking for a size that is not set runs
 * the same validation early.
 */
#include "platform/controls/Control.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Theme.h"
#include "platform/loop/Loop.h"

namespace platform {
namespace {

// Controls that keep invalidating each other go on in the next frame rather than hang this one.
constexpr int kMaxPasses = 8;

/// Outermost controls with something out of date in them.
std::vector<std::weak_ptr<DisplayObject>> queue;
Subscription queueStep;

// Clears the flag even when drawing throws. It resets to false, not to the former value, so two
// scopes on one flag must not nest.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

Control::Control() = default;
Control::~Control() = default;

double Control::width() const {
    refreshSize(explicitWidth_);
    return box().width * std::abs(scaleX());
}

double Control::height() const {
    refreshSize(explicitHeight_);
    return box().height * std::abs(scaleY());
}

Rect Control::localBounds() const {
    refreshSize(explicitWidth_);
    refreshSize(explicitHeight_);
    return {0, 0, box().width, box().height};
}

void Control::refreshSize(const std::optional<double>& explicitLength) const {
    // The size is a cache of what the setters have asked for, so filling it changes nothing that a caller can see.
    auto& self = const_cast<Control&>(*this);
    // Inside the constructor no shared pointer owns the control yet, so the theme and `validate`
    // have to wait.
    const bool isConstructed = initialized_ || !weak_from_this().expired();
    if (isConstructed) self.applyTheme();
    // Tested only after the theme has run: the reference is to the member, and the theme may just
    // have set it.
    if (explicitLength) return;
    if (isConstructed && !busy_) {
        self.validate();
    } else {
        self.measureEarly();
    }
}

Size Control::box() const {
    return {explicitWidth_.value_or(std::max(measured_.width, 0.0)),
            explicitHeight_.value_or(std::max(measured_.height, 0.0))};
}

void Control::setWidth(double width) {
    // `exchange` returns the old width and the comparison sees the new one, so repeating a width
    // costs no redraw. A negative width counts as 0.
    if (std::exchange(explicitWidth_, std::max(0.0, width)) != explicitWidth_) invalidate(Dirty::Size);
}

void Control::setHeight(double height) {
    if (std::exchange(explicitHeight_, std::max(0.0, height)) != explicitHeight_) invalidate(Dirty::Size);
}

void Control::setSizeIfGiven(double width, double height) {
    if (width > 0) setWidth(width);
    if (height > 0) setHeight(height);
}

void Control::setMeasuredSize(Size size) {
    measured_ = size;
}

void Control::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) invalidate(Dirty::State);
}

void Control::setAnchors(const Anchors& anchors) {
    if (std::exchange(anchors_, anchors) != anchors) invalidateParentLayout();
}

void Control::setIncludeInLayout(bool include) {
    if (std::exchange(includeInLayout_, include) != include) invalidateParentLayout();
}

void Control::addStyleName(std::string name) {
    styleNames_.push_back(std::move(name));
}

bool Control::hasStyleName(std::string_view name) const {
    return std::find(styleNames_.begin(), styleNames_.end(), name) != styleNames_.end();
}

void Control::invalidate(Dirty what) {
    dirty_ |= static_cast<unsigned>(what);
    schedule();
}

bool Control::isInvalid(Dirty what) const {
    return drawing_ & static_cast<unsigned>(what);
}

bool Control::takeInvalid(Dirty what) {
    const unsigned taken = dirty_ & static_cast<unsigned>(what);
    dirty_ &= ~taken;
    return taken;
}

bool Control::needsValidation() const {
    return (dirty_ || hasStaleChild_) && !isDisposed();
}

void Control::validate() {
    if (busy_ || !needsValidation()) return;
    // Has to come before the scope below, because it uses the same flag and clears it when it
    // ends.
    initializeOnce();
    const BusyScope busy(busy_);
    for (int pass = 0; pass < kMaxPasses && needsValidation(); ++pass) {
        // Drawing first lets the control size its children before they draw. The stale mark is
        // cleared before the visit, so one set during it leads to another pass.
        if (dirty_) drawOnce();
        if (std::exchange(hasStaleChild_, false)) validateChildren();
    }
}

void Control::applyTheme() {
    if (!std::exchange(styled_, true)) Theme::style(*this);
}

void Control::initializeOnce() {
    if (std::exchange(initialized_, true)) return;
    applyTheme();
    const BusyScope busy(busy_);
    initialize();
    dirty_ = static_cast<unsigned>(Dirty::All);
    hasStaleChild_ = true;
}

void Control::drawOnce() {
    // Moves the reasons aside for `isInvalid`. Whatever is noted from here on collects in `dirty_`
    // and causes a further draw unless `takeInvalid` removes it.
    drawing_ = std::exchange(dirty_, 0);
    draw();
    drawing_ = 0;
    if (std::exchange(drawnSize_, box()) == drawnSize_) return;
    invalidateParentLayout();
    dispatch(RESIZE);
}

void Control::validateChildren() {
    // A copy, since drawing may add and remove children.
    for (const auto& child : std::vector(children())) {
        auto* control = dynamic_cast<Control*>(child.get());
        if (control && control->needsValidation()) Loop::current().guarded([control] { control->validate(); });
    }
}

void Control::onAddedToStage() {
    Sprite::onAddedToStage();
    if (isDisposed()) return;
    initializeOnce();
    // Changes noted off the stage were never queued, so they are picked up here.
    schedule();
}

Control* Control::parentControl() const {
    return dynamic_cast<Control*>(parent());
}

void Control::invalidateParentLayout() {
    if (Control* holder = parentControl()) holder->invalidate(Dirty::Layout);
}

void Control::schedule() {
    Control* outermost = this;
    // The climb ends at the first parent that is not a control. A control inside a plain sprite is
    // therefore queued by itself, as `validateChildren` would not reach it either.
    while (Control* holder = outermost->parentControl()) {
        holder->hasStaleChild_ = true;
        outermost = holder;
    }
    if (outermost->queued_ || !outermost->stage()) return;
    if (!queueStep.isActive()) queueStep = Loop::current().eachFrame(Loop::Phase::Validate, detached(&validateQueued));
    outermost->queued_ = true;
    queue.push_back(outermost->weak_from_this());
}

void Control::validateQueued() {
    for (int pass = 0; pass < kMaxPasses && !queue.empty(); ++pass) {
        // Emptying the queue first lets validation add entries without disturbing this loop; they
        // form the next pass, or wait for the next frame after the last one.
        for (const auto& entry : std::exchange(queue, {})) {
            const auto control = std::static_pointer_cast<Control>(entry.lock());
            if (!control) continue;
            // Cleared before validating, so that a change made meanwhile can queue the control
            // again.
            control->queued_ = false;
            if (control->stage()) Loop::current().guarded([&control] { control->validate(); });
        }
    }
}

}  // namespace platform
