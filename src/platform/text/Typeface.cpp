/*
 * Measures and draws single characters, trying the bitmap font first and the device font for
 * whatever it lacks. Both paths end in stage units: bitmap figures are multiplied by
 * bitmapScale(), device figures, which are fractions of the font size, by the size itself.
 * Measuring and drawing replace and look up a character in the same way, so the advance and the
 * glyph come from the same font.
 */
#include "platform/text/Typeface.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/loop/Diagnostics.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"
#include "platform/value/Number.h"

namespace platform {
namespace {

// Fractions of the font size, for when there is no font to ask.
constexpr double kPlainLineHeight = 1.2;
constexpr double kPlainAdvance = 0.5;

// A glyph that needs more pixels is rendered at this size and enlarged.
constexpr int kMaxPixelSize = 400;

/// Tabs, other control characters and the blank that does not break all show as a blank.
char32_t shownAs(char32_t code) {
    return code < U' ' || code == 0xA0 ? U' ' : code;
}

Glyph scaled(Glyph glyph, double scale) {
    glyph.box = Matrix{.a = scale, .d = scale}.apply(glyph.box);
    return glyph;
}

}  // namespace

// A negative size counts as 0, which leaves only the letter spacing as advance.
Typeface::Typeface(const TextFormat& format, bool deviceFontOnly)
    : bitmap_(deviceFontOnly ? nullptr : fonts::bitmapFont(format.font)),
      device_(fonts::deviceFont()),
      style_{format.bold, format.italic},
      size_(std::max(format.size, 0.0)),
      letterSpacing_(format.letterSpacing) {}

double Typeface::lineHeight() const {
    if (bitmap_) return bitmap_->lineHeight() * bitmapScale();
    return size_ * (device_ ? device_->lineHeight() : kPlainLineHeight);
}

double Typeface::baseline() const {
    if (bitmap_) return bitmap_->baseline() * bitmapScale();
    return device_ ? size_ * device_->baseline() : size_;
}

LetterMetrics Typeface::measure(char32_t previous, char32_t code) const {
    code = shownAs(code);
    if (const auto* character = bitmap_ ? bitmap_->character(code) : nullptr) {
        return {character->advance * bitmapScale() + letterSpacing_, bitmap_->kerning(previous, code) * bitmapScale()};
    }
    const std::optional<double> advance = device_ ? device_->advance(code, style_) : std::nullopt;
    if (!advance) reportMissing("glyph", fmt::format("{} (U+{:04X})", encodeUtf8({&code, 1}), std::uint32_t{code}));
    // Kerning stays 0 here: only the bitmap font supplies it.
    return {size_ * advance.value_or(kPlainAdvance) + letterSpacing_};
}

Glyph Typeface::glyph(char32_t code, double pixelScale) const {
    code = shownAs(code);
    if (const auto* character = bitmap_ ? bitmap_->character(code) : nullptr) {
        return scaled(character->glyph, bitmapScale());
    }
    if (!device_ || !device_->advance(code, style_)) return {};
    const int pixelSize = toInt(roundHalfUp(size_ * pixelScale));
    // This also catches a `pixelScale` of 0 before it is divided by below.
    if (pixelSize <= 0) return {};
    // Size 300 at 2 pixels to the unit would need 600 pixels: it is rendered at 400 and scaled by
    // 300 / 400.
    if (pixelSize > kMaxPixelSize) return scaled(device_->glyph(code, style_, kMaxPixelSize), size_ / kMaxPixelSize);
    return scaled(device_->glyph(code, style_, pixelSize), 1 / pixelScale);
}

double Typeface::bitmapScale() const {
    // Call it only when there is a bitmap font; the pointer is not checked here.
    return size_ / bitmap_->size();
}

}  // namespace platform
