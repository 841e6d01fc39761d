#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// A label on a dim black plate.
class BlackBackgroundLabel : public AnchorBox {
public:
    BlackBackgroundLabel(std::string text, std::string_view cid, double w = 0, double h = 0);

    GLabel& label() const { return *label_; }

private:
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
