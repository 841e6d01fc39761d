#pragma once

#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

/// Holds children, drawn in order with the last on top. Disposing it disposes them.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Adds on top and hands the child back: `title_ = addChild(getLabel(...))`. A child that is here already only
    /// moves, and does not leave the stage.
    template <class Child>
    Ref<Child> addChild(Ref<Child> child) {
        appendChild(child);
        return child;
    }
    template <class Child>
    Ref<Child> addChildAt(Ref<Child> child, int index) {
        insertChild(child, index);
        return child;
    }
    /// Does nothing for an object that is not a child.
    virtual void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);
    void setChildIndex(DisplayObject& child, int index);

    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Null, or -1, when there is none.
    Ref<DisplayObject> childAt(int index) const;
    Ref<DisplayObject> childByName(std::string_view name) const;
    int childIndex(const DisplayObject& child) const;
    /// True for itself and for anything below it.
    bool contains(const DisplayObject* object) const;

    /// Outside this rectangle of its own space nothing is drawn or touched.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(const std::optional<Rect>& clip) { clipRect_ = clip; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

protected:
    /// `addChild` comes here, and from here to `insertChild`, which every addition passes.
    virtual void appendChild(const Ref<DisplayObject>& child);
    virtual void insertChild(const Ref<DisplayObject>& child, int index);
    void onDispose() override;

private:
    void forEachChild(void (DisplayObject::*step)()) override;
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
    std::optional<Rect> clipRect_;
};

}  // namespace platform
