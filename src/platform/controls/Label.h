#pragma once

#include "platform/controls/Control.h"
#include "platform/text/TextFormat.h"

namespace platform {

class TextField;

/// A text in a layout. Without a size of its own it is as large as its text. Given a width, it aligns the lines within
/// it; a line that is longer overhangs, unless word wrap is on.
class Label : public Control {
public:
    explicit Label(std::string text = {});

    const std::string& text() const;
    /// Setting the text that it already shows does nothing.
    void setText(std::string text);

    const TextFormat& textFormat() const;
    void setTextFormat(TextFormat format);
    /// Changes the format's colour alone.
    void setColor(std::uint32_t color);

    // All three are off at first.
    void setWordWrap(bool wordWrap);
    /// Reads the text as markup. Leave it off for what a player wrote.
    void setHtml(bool html);
    /// Draws in the device font even when the format names a bitmap font.
    void setDeviceFont(bool deviceFont);

    /// The room that the text takes, whatever the label's size.
    Size textSize();

protected:
    void draw() override;
    void measureEarly() override { setMeasuredSize(textSize()); }

private:
    Ref<TextField> field_;
};

}  // namespace platform
