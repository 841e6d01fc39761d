/*
 * Shows a gain as text on a plate that is fitted to it by each setGain.
 */
#include "velmor/ui/widget/GainLabel.h"

#include "component/ComponentFactory.h"
#include "platform/value/Number.h"

namespace velmor::ui {
namespace {

constexpr double kHeight = 24;
constexpr double kMargin = 5;

}  // namespace

GainLabel::GainLabel(std::uint32_t color) : AnchorBox(0, kHeight) {
    plate_ = addChild(getScale9Image("gain_bg", {10, 10, 4, 4}, 0, kHeight));
    label_ = addChild(getTrueTypeLabel({}, "g_font1047_l"), kCentered);
    label_->setColor(color);
    setVisible(false);
}

void GainLabel::setGain(double gain) {
    setVisible(gain > 0);
    label_->setText("(+" + numberText(gain) + ")");
    // The text must be set before this, as its measure gives the width: 50 of text makes 50 + 2 *
    // 5 = 60, which the plate then takes over.
    setWidth(label_->textSize().width + 2 * kMargin);
    plate_->setWidth(box().width);
}

}  // namespace velmor::ui
