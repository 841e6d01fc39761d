/*
 * Looks an effect up in the item table and puts the glow or shadow filter that it describes on a
 * text field.
 */
#include "core/text/Effecter.h"

#include "core/utils/FilterUtils.h"
#include "platform/text/TextField.h"

namespace velmor {
namespace {

int qualityOf(std::string_view name) {
    // Names are matched exactly, and one that is none of these gives 0.
    return name == "low" ? 1 : name == "medium" ? 2 : name == "hight" ? 3 : 0;
}

}  // namespace

void Effecter::useEffect(TextField& target, std::string_view effectId) const {
    const Value* item = effects_.item(effectId);
    if (!item) return;

    const auto text = [item](const char* name) { return (*item)[name].asText(); };
    const auto number = [item](const char* name) { return (*item)[name].asNumber(); };
    // A colour that cannot be read becomes 0, which is black.
    const std::uint32_t color = parseColor(text("color")).value_or(0);
    const int quality = qualityOf(text("quality"));
    if (text("type") == "glow") {
        target.setFilter(FilterUtils::getGlowBitmapFilter(color, number("blurX"), number("blurY"), number("strength"),
                                                          quality, number("alpha")));
    } else if (text("type") == "shadow") {
        target.setFilter(FilterUtils::getShadowBitmapFilter(color, number("angle"), number("blurX"), number("blurY"),
                                                            number("distance"), number("strength"), quality,
                                                            number("alpha")));
    }
}

}  // namespace velmor
