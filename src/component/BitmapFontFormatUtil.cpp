/*
 * Copies four fields and leaves the others at their defaults, whatever the given format holds. A
 * style id is looked up first and then reduced the same way.
 */
#include "component/BitmapFontFormatUtil.h"

#include "core/Manager.h"
#include "core/text/Characters.h"

namespace velmor::BitmapFontFormatUtil {

TextFormat toBitmapFormat(const TextFormat& format) {
    return {.font = format.font, .size = format.size, .color = format.color, .align = format.align};
}

TextFormat getTextFormat(std::string_view id) {
    return toBitmapFormat(Manager::char_().formater()->getFormat(id));
}

}  // namespace velmor::BitmapFontFormatUtil
