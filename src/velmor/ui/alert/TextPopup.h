#pragma once

#include "velmor/ui/base/SimplePopup.h"

namespace velmor::ui {

/// A few words in a small box, which a touch outside closes.
class TextPopup : public SimplePopup {
public:
    TextPopup() : SimplePopup(220, 80, {.isShowClose = false}) {}

    void initData(std::string text) { text_ = std::move(text); }

protected:
    Ref<DisplayObject> createBackground() override;
    void initContent() override;

private:
    std::string text_;
};

}  // namespace velmor::ui
