#pragma once

#include "component/ComponentFactory.h"
#include "velmor/ui/base/SimplePopup.h"

namespace velmor::ui {

/// A `SimplePopup` on a plain panel and without a close button: a touch outside closes it.
class MenuPopup : public SimplePopup {
public:
    MenuPopup(double w, double h) : SimplePopup(w, h, {.isShowClose = false}) {}

protected:
    Ref<DisplayObject> createBackground() override { return getScale9Image("border_15", {12, 13, 2, 5}); }
};

}  // namespace velmor::ui
