#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// A label as wide as the box, centred over a background. A length of 0 is the background's.
class LabelBG : public AnchorBox {
public:
    LabelBG(const Ref<DisplayObject>& background, std::string_view cid, std::string text = {}, double w = 0,
            double h = 0);

    void setStr(std::string text) { label_->setText(std::move(text)); }
    GLabel& label() const { return *label_; }

private:
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
