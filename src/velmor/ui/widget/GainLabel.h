#pragma once

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"

namespace velmor::ui {

/// "(+N)" in a dark green, on a pale plate that makes it readable on the dark panels. Hidden unless N is above 0.
class GainLabel : public AnchorBox {
public:
    explicit GainLabel(std::uint32_t color = 0x0C8300);

    void setGain(double gain);

private:
    Ref<DisplayObject> plate_;
    Ref<GLabel> label_;
};

}  // namespace velmor::ui
