#pragma once

#include "velmor/ui/base/PagePopup.h"
#include "velmor/ui/base/WindowParts.h"

namespace velmor::ui {

/// A `PagePopup` in the small frame.
class LevelPopup : public PagePopup {
public:
    using PagePopup::PagePopup;

protected:
    Ref<DisplayObject> createBackground() override { return getBoxFrame(); }
};

}  // namespace velmor::ui
