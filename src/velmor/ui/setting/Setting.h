#pragma once

#include "velmor/ui/base/MenuPopup.h"

namespace velmor::ui {

/// The switches for effects and music. Switching one on restores its default volume.
class Setting : public MenuPopup {
public:
    explicit Setting(Ref<DisplayObject> nav) : MenuPopup(300, 200), nav_(std::move(nav)) {}

protected:
    void initContent() override;

private:
    Ref<DisplayObject> nav_;
};

}  // namespace velmor::ui
