#include "platform/display/TexturePage.h"

#include "platform/loop/Diagnostics.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace platform {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

std::vector<std::weak_ptr<TexturePage>>& uploadsAhead() {
    static std::vector<std::weak_ptr<TexturePage>> pages;
    return pages;
}

}  // namespace

void uploadAhead(const std::shared_ptr<TexturePage>& page) {
    uploadsAhead().push_back(page);
}

std::vector<std::weak_ptr<TexturePage>> takeUploadsAhead() {
    return std::exchange(uploadsAhead(), {});
}

TexturePage::TexturePage(Bitmap pixels)
    : pixels_(std::move(pixels)), width_(pixels_.width()), height_(pixels_.height()) {}

TexturePage::TexturePage(std::string file) : file_(std::move(file)) {
    std::tie(width_, height_) = Bitmap::check(bytesOf(file_));
}

void TexturePage::decode() {
    if (pixels_.empty() && !file_.empty()) pixels_ = Bitmap::decode(bytesOf(file_));
}

const Bitmap& TexturePage::pixels() {
    try {
        decode();
    } catch (const std::runtime_error& error) {
        reportMissing("texture", error.what());
        file_.clear();
        pixels_ = Bitmap(width_, height_);
    }
    return pixels_;
}

Bitmap& TexturePage::edit() {
    pixels();
    file_.clear();
    ++revision_;
    return pixels_;
}

void TexturePage::releasePixels() {
    isUploaded_ = true;
    if (!file_.empty()) pixels_ = {};
}

void TexturePage::prepare() {
    if (!isUploaded_) pixels();
}

}  // namespace platform
