/*
 * Holds a picture as encoded file, as decoded pixels, or as just a path and a hash, and moves
 * between these to save memory. Reading pixels decodes on demand, while the release methods drop
 * whatever can be rebuilt. Editing cuts the page off from its source, since the file no longer
 * describes it. A separate list of weak references queues pages for early upload without keeping
 * them alive.
 */
#include "platform/display/TexturePage.h"

#include "platform/loop/Diagnostics.h"
#include "platform/storage/Files.h"

#include <functional>
#include <stdexcept>
#include <string_view>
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

TexturePage::TexturePage(std::string file, std::string path)
    : file_(std::move(file)), path_(std::move(path)), fileHash_(path_.empty() ? 0 : hashOf(file_)) {
    std::tie(width_, height_) = Bitmap::check(bytesOf(file_));
}

std::size_t TexturePage::hashOf(const std::string& file) {
    return std::hash<std::string>{}(file);
}

void TexturePage::decode() {
    if (!pixels_.empty() || !canDecodeAgain()) return;
    if (file_.empty()) {
        auto again = files::read(path_);
        if (!again) throw std::runtime_error(path_ + " cannot be read again");
        file_ = std::move(*again);
        // What was laid out over the page, an atlas's regions, was read beside the file as it was then.
        if (hashOf(file_) != fileHash_) throw std::runtime_error(path_ + " has changed since it was loaded");
    }
    pixels_ = Bitmap::decode(bytesOf(file_));
}

const Bitmap& TexturePage::pixels() {
    try {
        decode();
    } catch (const std::runtime_error& error) {
        reportMissing("texture", error.what());
        // With both sources gone the blank bitmap is final, so later calls do not try the file
        // again.
        file_.clear();
        path_.clear();
        pixels_ = Bitmap(width_, height_);
    }
    return pixels_;
}

Bitmap& TexturePage::edit() {
    // Must come before the sources are cleared, or there would be nothing left to decode.
    pixels();
    file_.clear();
    path_.clear();
    ++revision_;
    return pixels_;
}

void TexturePage::releasePixels() {
    isUploaded_ = true;
    if (canDecodeAgain()) pixels_ = {};
    // Swapping with an empty string gives the memory back, which clear need not do. Without a path
    // the file stays, as the only source.
    if (!path_.empty()) std::string().swap(file_);
}

void TexturePage::releaseFile() {
    if (!path_.empty()) std::string().swap(file_);
}

void TexturePage::prepare() {
    if (!isUploaded_) pixels();
}

}  // namespace platform
