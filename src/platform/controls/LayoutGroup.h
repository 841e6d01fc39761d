#pragma once

#include <map>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"

namespace platform {

/// A control that places its children, by their anchors unless it is given another layout. It goes by the box that a
/// child shows, so pivots and mirrors need no allowance. Hidden children keep their room.
class LayoutGroup : public Control {
public:
    const GroupLayout& layout() const { return layout_; }
    void setLayout(const GroupLayout& layout);

    using Control::addChild;
    /// Adds and anchors any display object: `addChild(getImage("icon_lock"), {.right = 5, .top = 5})`.
    template <class Child>
    Ref<Child> addChild(Ref<Child> child, const Anchors& anchors) {
        addChild(child);
        anchorChild(*child, anchors);
        return child;
    }
    void anchorChild(DisplayObject& child, const Anchors& anchors);
    void removeChild(DisplayObject& child, bool dispose = false) override;

protected:
    /// Places the children. An override changes them first, and then calls this.
    void draw() override;
    void measureEarly() override;
    void insertChild(const Ref<DisplayObject>& child, int index) override;

private:
    void placeChildren();

    GroupLayout layout_;
    std::map<const DisplayObject*, Anchors> plainAnchors_;  // of the children that are not controls
    bool placing_ = false;
};

}  // namespace platform
