/*
 * Joins translated captions and figures into display strings; the integer overload converts its
 * number and leaves the wording to the text one.
 */
#include "velmor/ui/widget/Captions.h"

#include <fmt/format.h>

#include "core/text/Langage.h"

namespace velmor::ui {

std::string captioned(int captionId, std::string_view value) {
    return fmt::format("{}: {}", tr(captionId), value);
}

std::string captioned(int captionId, int value) {
    return captioned(captionId, std::to_string(value));
}

std::string outOf(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

}  // namespace velmor::ui
