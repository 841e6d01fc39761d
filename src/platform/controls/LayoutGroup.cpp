/*
 * Runs a layout pass that validates the child controls, collects the shown boxes of the children
 * taking part, measures the group from them, lets the layout rewrite the boxes and fits the
 * children to the result. Adding, removing or anchoring a child, or setting a layout, just marks
 * the layout invalid; drawing or early measuring then runs the pass.
 */
#include "platform/controls/LayoutGroup.h"

#include <cmath>

#include "platform/loop/Loop.h"

namespace platform {
namespace {

// Bounds pass through a matrix, so a box that has not moved may differ from its place by a rounding error.
constexpr double kSamePlace = 1e-6;

bool differ(double a, double b) {
    return std::abs(a - b) > kSamePlace;
}

void fit(DisplayObject& child, const Rect& box) {
    Rect bounds = child.bounds();
    const bool stretchesAcross = differ(bounds.width, box.width);
    const bool stretchesDown = differ(bounds.height, box.height);
    if (stretchesAcross) child.setWidth(box.width);
    if (stretchesDown) child.setHeight(box.height);
    // Resizing can shift the bounds of a child with a pivot, so they are read again before it is
    // moved.
    if (stretchesAcross || stretchesDown) bounds = child.bounds();
    // Keeps the offset between a child's position and its shown box: with x 50, bounds at 30 and a
    // place at 10, x becomes 10 + 20 = 30.
    if (differ(bounds.x, box.x)) child.setX(box.x + (child.x() - bounds.x));
    if (differ(bounds.y, box.y)) child.setY(box.y + (child.y() - bounds.y));
}

}  // namespace

void LayoutGroup::setLayout(const GroupLayout& layout) {
    layout_ = layout;
    invalidate(Dirty::Layout);
}

void LayoutGroup::anchorChild(DisplayObject& child, const Anchors& anchors) {
    if (auto* control = dynamic_cast<Control*>(&child)) {
        control->setAnchors(anchors);
    } else if (child.parent() == this) {
        plainAnchors_[&child] = anchors;
        invalidate(Dirty::Layout);
    }
}

void LayoutGroup::insertChild(const Ref<DisplayObject>& child, int index) {
    Control::insertChild(child, index);
    invalidate(Dirty::Layout);
}

void LayoutGroup::removeChild(DisplayObject& child, bool dispose) {
    // The key is a plain pointer, so it must go before the child can be destroyed; a later object
    // at the same address would otherwise inherit the anchors.
    plainAnchors_.erase(&child);
    Control::removeChild(child, dispose);
    invalidate(Dirty::Layout);
}

void LayoutGroup::draw() {
    if (takeInvalid(Dirty::Layout) || isInvalid(Dirty::Layout | Dirty::Size)) placeChildren();
}

void LayoutGroup::measureEarly() {
    placeChildren();
}

void LayoutGroup::placeChildren() {
    // Turns away a nested call, which validating or resizing a child may cause.
    if (std::exchange(placing_, true)) return;
    std::vector<Ref<DisplayObject>> placed;
    std::vector<LayoutItem> items;
    // Goes through a copy, because validating a child may add or remove children.
    for (const auto& child : std::vector(children())) {
        Anchors anchors;
        if (auto* control = dynamic_cast<Control*>(child.get())) {
            Loop::current().guarded([control] { control->validate(); });
            if (!control->includeInLayout()) continue;
            anchors = control->anchors();
        } else if (const auto found = plainAnchors_.find(child.get()); found != plainAnchors_.end()) {
            anchors = found->second;
        }
        placed.push_back(child);
        items.push_back({child->bounds(), anchors});
    }
    // The children have just reported the sizes that are used here.
    takeInvalid(Dirty::Layout);

    setMeasuredSize(measureLayout(layout_, items));
    arrangeLayout(layout_, items, box());
    for (std::size_t i = 0; i < items.size(); ++i) fit(*placed[i], items[i].box);
    placing_ = false;
}

}  // namespace platform
