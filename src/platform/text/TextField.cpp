/*
 * Lays the text out on demand and caches the result, which measuring, caret queries and drawing
 * share. A setter that changes a property of the layout drops the cache, and the next query builds
 * it again. Letters, lines and offsets do not depend on the screen, so a new pixel scale replaces
 * only the placed glyphs.
 */
#include "platform/text/TextField.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/text/Typeface.h"

namespace platform {
namespace {

struct PlacedGlyph {
    Glyph glyph;
    std::uint32_t color;
};

/// The part of the spare width that goes before a line.
double leadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

}  // namespace

struct TextField::Layout {
    Typeface typeface;
    Letters letters;
    TextLayout text;
    /// The glyphs as placed for a screen of `pixelScale`.
    std::vector<PlacedGlyph> glyphs;
    // Stays 0 until glyphs are placed. Since `render` goes on only with a positive scale, the
    // first drawing of a new layout places them.
    double pixelScale = 0;
};

TextField::TextField(std::string text, TextFormat format) : text_(std::move(text)), format_(std::move(format)) {}

// Stands here because deleting the `unique_ptr` needs the complete `Layout`.
TextField::~TextField() = default;

// Properties that the layout is built from must change through here, or the old layout would go on
// being drawn. An equal value returns before the reset and so keeps the placed glyphs too.
template <class T>
void TextField::change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    layout_.reset();
}

void TextField::setText(std::string text) {
    change(text_, std::move(text));
}
void TextField::setTextFormat(TextFormat format) {
    change(format_, std::move(format));
}
void TextField::setHtml(bool html) {
    change(html_, html);
}
void TextField::setDeviceFont(bool deviceFont) {
    change(deviceFont_, deviceFont);
}
void TextField::setBoxWidth(std::optional<double> width) {
    change(boxWidth_, width);
}
void TextField::setWordWrap(bool wordWrap) {
    change(wordWrap_, wordWrap);
}

std::string TextField::shownText() const {
    return plainText(layout().letters);
}

Size TextField::textSize() const {
    const Layout& laidOut = layout();
    const auto lines = static_cast<double>(laidOut.text.lines.size());
    // There is one gap fewer than lines: three lines of height 15 with a leading of 2 take 3 * 15
    // + 2 * 2 = 49.
    return {laidOut.text.width, lines * laidOut.typeface.lineHeight() + (lines - 1) * format_.leading};
}

double TextField::caretX(std::size_t index) const {
    const TextLayout& text = layout().text;
    return index < text.offsets.size() ? text.offsets[index] : text.width;
}

// Moves on while `x` lies past the middle of a character. With characters at 0 to 10 and 10 to 18,
// an `x` of 12 passes the middle at 5 but not the one at 14, which gives 1.
std::size_t TextField::caretIndexAt(double x) const {
    std::size_t index = 0;
    while (index < layout().letters.size() && x > (caretX(index) + caretX(index + 1)) / 2) ++index;
    return index;
}

Rect TextField::localBounds() const {
    const Size size = textSize();
    // Centred text 60 wide in a box of 100 starts at 40 * 0.5 = 20. Text wider than the box makes
    // the spare width negative, so it then sticks out to the left unless it is left-aligned.
    const double spare = boxWidth_.value_or(size.width) - size.width;
    return {spare * leadingShare(format_.align), 0, size.width, size.height};
}

void TextField::render(Painter& painter) {
    // The stage's scale rather than the painter's, so that a zoom renders no glyph anew.
    const Stage* shownOn = stage();
    const double pixelScale = shownOn ? shownOn->pixelScale() : 1;
    // Placing glyphs divides by the scale.
    if (pixelScale <= 0) return;
    if (pixelScale != layout().pixelScale) placeGlyphs(pixelScale);

    const Painter::Scope scope(painter);
    painter.snapToPixels();
    for (const auto& [glyph, color] : layout().glyphs) painter.draw(*glyph.texture, glyph.box, {.color = color});
}

TextField::Layout& TextField::layout() const {
    if (!layout_) {
        Layout fresh{Typeface(format_, deviceFont_), html_ ? readMarkup(text_) : readLiteral(text_)};
        const auto measure = [&](char32_t previous, char32_t code) { return fresh.typeface.measure(previous, code); };
        fresh.text = layOutText(fresh.letters, measure, wordWrap_ ? boxWidth_ : std::nullopt);
        // Stored only when complete, so an exception on the way leaves no half-built layout
        // behind.
        layout_ = std::make_unique<Layout>(std::move(fresh));
    }
    return *layout_;
}

void TextField::placeGlyphs(double pixelScale) {
    Layout& laidOut = layout();
    // Rounds to whole pixels but answers in units: at a scale of 2, 10.3 becomes round(20.6) / 2 =
    // 10.5.
    const auto onPixel = [pixelScale](double units) { return std::round(units * pixelScale) / pixelScale; };
    laidOut.pixelScale = pixelScale;
    laidOut.glyphs.clear();

    double baseline = laidOut.typeface.baseline();
    for (const TextLine& line : laidOut.text.lines) {
        const double left = (boxWidth_.value_or(laidOut.text.width) - line.width) * leadingShare(format_.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Letter& letter = laidOut.letters[index];
            Glyph glyph = laidOut.typeface.glyph(letter.code, pixelScale);
            // Positions come from the offsets, so a blank leaves its gap without an entry.
            // `render` dereferences each texture unchecked and relies on this.
            if (!glyph.texture) continue;
            // A glyph rendered for these very pixels must cover them exactly; a scaled one is filtered anyway.
            const bool isExact = std::abs(glyph.box.width * pixelScale - glyph.texture->width()) < 1e-6;
            const double pen = onPixel(left) + laidOut.text.offsets[index];
            glyph.box.x += isExact ? onPixel(pen) : pen;
            glyph.box.y += onPixel(baseline);
            laidOut.glyphs.push_back({std::move(glyph), letter.color.value_or(format_.color)});
        }
        // Carries the unrounded baseline on, so that rounding errors do not add up from line to
        // line.
        baseline += laidOut.typeface.lineHeight() + format_.leading;
    }
}

}  // namespace platform
