/*
 * Keeps the child list and the children's `parent_` pointers in step, and passes painting,
 * touches, disposal and the stage walks down the tree. Additions go through `insertChild`, which
 * first takes the child from its old parent; removals end in `detach`, which tells the listeners
 * before it unlinks. Since handlers may change the list at such moments, loops that call them go
 * over a copy and test the parent again.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Others may still hold a child, whose plain pointer to this parent would dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::appendChild(const Ref<DisplayObject>& child) {
    insertChild(child, numChildren());
}

void DisplayObjectContainer::insertChild(const Ref<DisplayObject>& given, int index) {
    const Ref<DisplayObject> child = given;  // `given` may be a place in a list that is about to change
    if (!child) throw std::invalid_argument("a child must not be null");
    if (child->parent_ == this) return setChildIndex(*child, index);
    // Starts at this container itself, so neither it nor an ancestor can become its own
    // descendant.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) throw std::invalid_argument("an object cannot be added below itself");
    }
    child->removeFromParent();
    // An override of `removeChild` or a handler may have left the child with a parent, so it is
    // unlinked directly.
    if (child->parent_) child->parent_->detach(*child);

    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    // Must be set before the next two calls: `ADDED` bubbles through it, and `enterStage` reads
    // the parent's presence from it.
    child->parent_ = this;
    child->bubble(ADDED);
    child->enterStage();
}

void DisplayObjectContainer::removeChild(DisplayObject& child, bool dispose) {
    if (child.parent_ != this) return;
    // Keeps the child alive until `dispose` is done, even if the list held the last reference.
    const Ref<DisplayObject> held = childAt(childIndex(child));
    detach(child);
    if (dispose) child.dispose();
}

/// A handler may remove or move the child again meanwhile; that inner call then finishes the work.
void DisplayObjectContainer::detach(DisplayObject& child) {
    const auto isStillLeaving = [&] { return child.parent_ == this && child.beingRemoved_; };
    if (Loop::exists()) Loop::current().retire(childAt(childIndex(child)));
    // The flag lets the outermost call alone send `REMOVED`; a nested one goes straight on to the
    // stage events and the unlinking.
    if (!std::exchange(child.beingRemoved_, true)) child.bubble(REMOVED);
    if (isStillLeaving() && stage()) {
        child.announceLeaving();
        child.leaveStage();
    }
    if (!isStillLeaving()) return;
    child.beingRemoved_ = false;
    child.parent_ = nullptr;
    // The index is looked up only now, as handlers may have reordered the list.
    children_.erase(children_.begin() + childIndex(child));
}

void DisplayObjectContainer::removeChildren(bool dispose) {
    for (const auto& child : std::vector(children_)) removeChild(*child, dispose);
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    const Ref<DisplayObject> moved = childAt(from);
    children_.erase(children_.begin() + from);
    // The index counts without the moved child: in A, B, C, moving A to 1 gives B, A, C. One
    // beyond the end puts it on top.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), moved);
}

Ref<DisplayObject> DisplayObjectContainer::childAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

Ref<DisplayObject> DisplayObjectContainer::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject& child) const {
    for (int index = 0; index < numChildren(); ++index) {
        if (children_[index].get() == &child) return index;
    }
    return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->parent_;
    return object != nullptr;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect box;
    // Hidden children count towards the box too.
    for (const auto& child : children_) box = box.united(child->bounds());
    return clipRect_ ? box.intersected(*clipRect_) : box;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!isVisible() || !isTouchable() || (clipRect_ && !clipRect_->contains(local))) return nullptr;
    // Goes from the top down, so the first hit wins. A point that misses the children gives null
    // and not the container itself.
    for (int index = numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = *children_[index];
        if (!child.isVisible() || !child.isTouchable()) continue;
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().apply(local))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    if (clipRect_ && !painter.clip(*clipRect_)) return;
    // Needs no copy of the list, because `render` must not change it.
    for (const auto& child : children_) child->paint(painter);
}

void DisplayObjectContainer::onDispose() {
    forEachChild(&DisplayObject::dispose);
}

void DisplayObjectContainer::forEachChild(void (DisplayObject::*step)()) {
    for (const auto& child : std::vector(children_)) {
        // Passes over a child that an earlier step has removed or moved elsewhere; the copy keeps
        // it alive meanwhile.
        if (child->parent_ == this) (*child.*step)();
    }
}

}  // namespace platform
