#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor {

/// One item at each end of a given width, both centred vertically.
class LRBox : public AnchorBox {
public:
    LRBox(double w, Ref<DisplayObject> left, Ref<DisplayObject> right, double padding = 0)
        : AnchorBox(w),
          l_item(addChild(std::move(left), {.left = padding, .verticalCenter = 0})),
          r_item(addChild(std::move(right), {.right = padding, .verticalCenter = 0})) {}

    const Ref<DisplayObject> l_item;
    const Ref<DisplayObject> r_item;
};

}  // namespace velmor
