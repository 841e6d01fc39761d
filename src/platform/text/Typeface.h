#pragma once

#include <memory>

#include "platform/text/DeviceFont.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace platform {

class BitmapFont;

/// The fonts behind a text format, measured in stage units: its bitmap font, if it has one, and the device font for
/// every character that the bitmap font lacks.
class Typeface {
public:
    Typeface(const TextFormat& format, bool deviceFontOnly);

    double lineHeight() const;
    double baseline() const;
    /// A character that neither font has is reported, and leaves a gap.
    LetterMetrics measure(char32_t previous, char32_t code) const;
    /// A device glyph is rendered for a screen with `pixelScale` pixels to the stage unit.
    Glyph glyph(char32_t code, double pixelScale) const;

private:
    double bitmapScale() const;

    std::shared_ptr<const BitmapFont> bitmap_;
    std::shared_ptr<DeviceFont> device_;
    DeviceFont::Style style_;
    double size_;
    double letterSpacing_;
};

}  // namespace platform
