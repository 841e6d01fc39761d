#pragma once

#include "component/GSpriteUI.h"

namespace velmor {

/// One item at the top and one at the bottom of a given height, both centred horizontally.
class TBBox : public GSpriteUI {
public:
    TBBox(double h, Ref<DisplayObject> top, Ref<DisplayObject> bottom, double padding = 0) : GSpriteUI(0, h) {
        addChild(std::move(top), {.horizontalCenter = 0, .top = padding});
        addChild(std::move(bottom), {.horizontalCenter = 0, .bottom = padding});
    }
};

}  // namespace velmor
