/*
 * Puts two labels in a row; setData changes their texts and leaves style and colour alone.
 */
#include "velmor/ui/widget/LabelHbox.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

// The labels are added in the order in which the fields are declared, so swapping those would swap
// them on screen.
LabelHbox::LabelHbox(std::string caption, std::string value, std::string_view cid, std::uint32_t valueColor, double gap)
    : HBox(gap, VAlign::Middle),
      caption_(addChild(getLabel(std::move(caption), cid))),
      value_(addChild(getLabel(std::move(value), cid))) {
    value_->setColor(valueColor);
}

void LabelHbox::setData(std::string caption, std::string value) {
    caption_->setText(std::move(caption));
    value_->setText(std::move(value));
}

}  // namespace velmor::ui
