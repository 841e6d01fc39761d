#include "platform/display/TexturePage.h"

#include <utility>

namespace platform {

TexturePage::TexturePage(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()) {}

TexturePage::TexturePage(std::vector<std::uint8_t> file) : TexturePage(Bitmap::decode(file)) {
    file_ = std::move(file);
}

const Bitmap& TexturePage::pixels() {
    if (pixels_.empty() && !file_.empty()) pixels_ = Bitmap::decode(file_);
    return pixels_;
}

Bitmap& TexturePage::edit() {
    pixels();
    file_.clear();
    ++revision_;
    return pixels_;
}

void TexturePage::releasePixels() {
    if (!file_.empty()) pixels_ = {};
}

}  // namespace platform
