#pragma once

#include "platform/controls/Scroller.h"
#include "platform/text/TextFormat.h"

namespace platform {

class TextField;

/// A long text in the device font, wrapped at the control's width and scrolled up and down.
class ScrollText : public Scroller {
public:
    ScrollText();

    const std::string& text() const;
    /// A new text is shown from its beginning.
    void setText(std::string text);

    const TextFormat& textFormat() const;
    void setTextFormat(TextFormat format);
    /// Reads the text as markup; off at first.
    void setHtml(bool html);

protected:
    Size layoutContent() override;

private:
    Ref<TextField> field_;
};

}  // namespace platform
