#include "core/text/Effecter.h"

#include "platform/text/TextField.h"

namespace velmor {
namespace {

int qualityOf(std::string_view name) {
    return name == "low" ? 1 : name == "medium" ? 2 : name == "hight" ? 3 : 0;
}

}  // namespace

void Effecter::useEffect(TextField& target, std::string_view effectId) const {
    const Value* item = effects_.item(effectId);
    if (!item) return;

    const auto text = [item](const char* name) { return (*item)[name].asText(); };
    const auto number = [item](const char* name) { return (*item)[name].asNumber(); };
    const std::uint32_t color = parseColor(text("color")).value_or(0);
    const int quality = qualityOf(text("quality"));
    if (text("type") == "glow") {
        target.setFilter(
            GlowFilter{color, number("alpha"), number("blurX"), number("blurY"), number("strength"), quality});
    } else if (text("type") == "shadow") {
        target.setFilter(DropShadowFilter{number("distance"), number("angle"), color, number("alpha"), number("blurX"),
                                          number("blurY"), number("strength"), quality});
    }
}

}  // namespace velmor
