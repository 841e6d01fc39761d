/*
 * Wraps a text field as a control that can be laid out. Setters change the field at once and only
 * note that the label needs measuring again, which `draw` does through `textSize`.
 */
#include "platform/controls/Label.h"

#include "platform/text/TextField.h"

namespace platform {

Label::Label(std::string text) : field_(addChild(make<TextField>(std::move(text)))) {}

const std::string& Label::text() const {
    return field_->text();
}

void Label::setText(std::string text) {
    if (text == field_->text()) return;
    field_->setText(std::move(text));
    invalidate(Dirty::Data);
}

const TextFormat& Label::textFormat() const {
    return field_->textFormat();
}

void Label::setTextFormat(TextFormat format) {
    if (format == field_->textFormat()) return;
    field_->setTextFormat(std::move(format));
    invalidate(Dirty::Styles);
}

void Label::setColor(std::uint32_t color) {
    TextFormat format = textFormat();
    format.color = color;
    setTextFormat(std::move(format));
}

void Label::setWordWrap(bool wordWrap) {
    field_->setWordWrap(wordWrap);
    invalidate(Dirty::Styles);
}

void Label::setHtml(bool html) {
    field_->setHtml(html);
    invalidate(Dirty::Styles);
}

void Label::setDeviceFont(bool deviceFont) {
    field_->setDeviceFont(deviceFont);
    invalidate(Dirty::Styles);
}

Size Label::textSize() {
    // Passes the width that was set, or none, and not `box()`: that would feed the last measured
    // width back and hold a changed text to it.
    field_->setBoxWidth(explicitWidth());
    return field_->textSize();
}

void Label::draw() {
    setMeasuredSize(textSize());
}

}  // namespace platform
