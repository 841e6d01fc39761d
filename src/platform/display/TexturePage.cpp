#include "platform/display/TexturePage.h"

#include <tuple>
#include <utility>

namespace platform {

TexturePage::TexturePage(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()) {}

TexturePage::TexturePage(std::vector<std::uint8_t> file) : file_(std::move(file)) {
    if (!defersDecoding) pixels();
    std::tie(width_, height_) = pixels_.empty() ? Bitmap::sizeOf(file_) : std::pair(pixels_.width(), pixels_.height());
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
