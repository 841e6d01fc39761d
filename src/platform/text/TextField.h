#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// Draws a text. It is laid out when it is next measured or drawn, so setters are cheap, and one that changes nothing
/// costs nothing.
class TextField : public DisplayObject {
public:
    using Filter = std::variant<std::monostate, GlowFilter, DropShadowFilter>;

    explicit TextField(std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The text as the player reads it, without markup.
    std::string shownText() const;

    const TextFormat& textFormat() const { return format_; }
    void setTextFormat(TextFormat format);

    /// Whether the text is read as markup. Off, as it is at first, every character stands for itself.
    bool isHtml() const { return html_; }
    void setHtml(bool html);
    /// Draws in the device font even when the format names a bitmap font.
    bool usesDeviceFont() const { return deviceFont_; }
    void setDeviceFont(bool deviceFont);

    /// The width within which lines are aligned and, with word wrap, broken. Without one it is that of the widest line.
    void setBoxWidth(std::optional<double> width);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

    const Filter& filter() const { return filter_; }
    void setFilter(const Filter& filter) { filter_ = filter; }

    /// The room that the lines take. An empty text is one line high.
    Size textSize() const;

    /// In a text of one line, where the caret stands before character `index`, and which index is nearest to `x`.
    double caretX(std::size_t index) const;
    std::size_t caretIndexAt(double x) const;

    Rect localBounds() const override;
    void render(Painter& painter) override;

private:
    struct Layout;

    template <class T>
    void change(T& property, T value);
    Layout& layout() const;
    void placeGlyphs(double pixelScale);

    std::string text_;
    TextFormat format_;
    std::optional<double> boxWidth_;
    Filter filter_;
    bool html_ = false;
    bool deviceFont_ = false;
    bool wordWrap_ = false;
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace platform
