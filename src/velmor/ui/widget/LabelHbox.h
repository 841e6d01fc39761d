#pragma once

#include "component/GLabel.h"
#include "component/layout/HBox.h"

namespace velmor::ui {

/// A caption and its value in one style; only the value takes the colour.
class LabelHbox : public HBox {
public:
    LabelHbox(std::string caption, std::string value, std::string_view cid, std::uint32_t valueColor = 0xFFFFFF,
              double gap = 5);

    void setData(std::string caption, std::string value);
    GLabel& valueLabel() const { return *value_; }

private:
    Ref<GLabel> caption_;
    Ref<GLabel> value_;
};

}  // namespace velmor::ui
