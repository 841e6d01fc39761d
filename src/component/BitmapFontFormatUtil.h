#pragma once

#include <string_view>

#include "platform/text/TextFormat.h"

namespace velmor::BitmapFontFormatUtil {

/// What a bitmap font can show of a format: font, size, colour and alignment.
platform::TextFormat toBitmapFormat(const platform::TextFormat& format);
/// The same for a font style id.
platform::TextFormat getTextFormat(std::string_view id);

}  // namespace velmor::BitmapFontFormatUtil
