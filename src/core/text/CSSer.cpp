/*
 * Builds text formats from the styles of a style sheet. getFormat and format both look a style up
 * through findStyle and translate its properties with formatOf. getFormat scales the size and
 * keeps the result, while format builds an unscaled one at each call.
 */
#include "core/text/CSSer.h"

#include <cmath>

#include "platform/loop/Diagnostics.h"
#include "platform/text/TextField.h"
#include "platform/value/Number.h"

namespace velmor {
namespace {

double parseLength(std::string_view text) {
    // "12px" and "12" both give 12, and a result that is not finite gives 0.
    if (text.ends_with("px")) text.remove_suffix(2);
    const double length = parseNumber(text);
    return std::isfinite(length) ? length : 0;
}

TextFormat formatOf(const StyleSheet::Style& style) {
    TextFormat format;
    for (const auto& [property, value] : style) {
        if (property == "font") format.font = value;
        if (property == "size") format.size = parseLength(value);
        if (property == "color") format.color = parseColor(value).value_or(format.color);
        if (property == "align") format.align = parseTextAlign(value);
        if (property == "bold") format.bold = value == "true";
        if (property == "italic") format.italic = value == "true";
        if (property == "leading") format.leading = parseLength(value);
        if (property == "letterSpacing") format.letterSpacing = parseLength(value);
    }
    return format;
}

}  // namespace

const TextFormat& CSSer::getFormat(std::string_view id) {
    if (const auto built = formats_.find(id); built != formats_.end()) return built->second;

    TextFormat format;
    if (const StyleSheet::Style* style = findStyle(id)) {
        format = formatOf(*style);
        // Only a size that the style names is scaled: 20 at a scale of 1.5 gives 30, while the
        // default size stays as it is.
        if (style->contains("size")) format.size = toInt(format.size * scale_);
    }
    // Default formats are kept too, so getFormat reports a missing id only once. A map leaves its
    // elements in place, so references handed out earlier stay valid.
    return formats_.emplace(id, std::move(format)).first->second;
}

TextFormat CSSer::format(TextField& field, std::string_view id) const {
    const StyleSheet::Style* style = findStyle(id);
    if (!style) return {};
    if (const auto embed = style->find("embedFonts"); embed != style->end())
        field.setDeviceFont(embed->second != "true");
    return formatOf(*style);
}

const StyleSheet::Style* CSSer::findStyle(std::string_view id) const {
    const StyleSheet::Style* style = sheet_.style(id);
    if (!style) reportMissing("font style", id);
    return style && style->contains("font") ? style : nullptr;
}

}  // namespace velmor
