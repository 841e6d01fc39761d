/*
 * Puts one wrapped text field into the scrolled content and turns each change of text or format
 * into an invalidation, which the next draw answers through `layoutContent`.
 */
#include "platform/controls/ScrollText.h"

#include "platform/text/TextField.h"

namespace platform {

ScrollText::ScrollText() : field_(content().addChild(make<TextField>())) {
    field_->setDeviceFont(true);
    field_->setWordWrap(true);
    setHorizontalScrollEnabled(false);
}

const std::string& ScrollText::text() const {
    return field_->text();
}

void ScrollText::setText(std::string text) {
    if (text == field_->text()) return;
    field_->setText(std::move(text));
    resetScroll();
    invalidate(Dirty::Data);
}

const TextFormat& ScrollText::textFormat() const {
    return field_->textFormat();
}

void ScrollText::setTextFormat(TextFormat format) {
    field_->setTextFormat(std::move(format));
    invalidate(Dirty::Styles);
}

void ScrollText::setHtml(bool html) {
    field_->setHtml(html);
    invalidate(Dirty::Styles);
}

Size ScrollText::layoutContent() {
    // The width goes in before measuring, because the height depends on where the lines wrap.
    // Without an explicit width, the measured width is reported.
    field_->setBoxWidth(explicitWidth());
    const Size text = field_->textSize();
    return {explicitWidth().value_or(text.width), text.height};
}

}  // namespace platform
