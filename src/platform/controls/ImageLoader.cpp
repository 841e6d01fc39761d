/*
 * Shows a picture that is handed over directly or loaded from a web address or a path. Each route
 * ends in `setTexture`, which drops whatever was under way, swaps the picture and has
 * `IMAGE_READY` raised later. `pending_` holds either a download or that delayed event, so a newer
 * picture replaces both.
 */
#include "platform/controls/ImageLoader.h"

#include <stdexcept>

#include "platform/assets/AssetStore.h"
#include "platform/loop/Diagnostics.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

// A failed response and data that cannot be decoded both become null, which `download` reports as
// missing.
TexturePtr decode(const http::Response& response) {
    try {
        return response.ok() ? Texture::fromFile(response.body) : nullptr;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

ImageLoader::ImageLoader() : image_(addChild(make<Image>())) {}

ImageLoader::~ImageLoader() = default;

void ImageLoader::setTexture(TexturePtr texture) {
    pending_.cancel();
    if (fileLoad_) fileLoad_->purge();
    if (texture) pending_ = after(0, [this] { dispatch(IMAGE_READY); });
    image_->setTexture(std::move(texture));
    image_->readjustSize();
    invalidate(Dirty::Data);
}

void ImageLoader::load(const std::string& address) {
    // Ends an earlier load, so that its picture cannot arrive later and replace this one.
    setTexture(nullptr);
    if (address.starts_with("http://") || address.starts_with("https://")) {
        download(address);
    } else {
        readFile(address.starts_with(kFileScheme) ? address.substr(kFileScheme.size()) : address);
    }
}

void ImageLoader::download(const std::string& url) {
    pending_ = http::get(url, owned([this, url](const http::Response& response) {
                             setTexture(decode(response));
                             if (!texture()) reportMissing("texture", url);
                         }));
}

void ImageLoader::readFile(const std::string& path) {
    if (!fileLoad_) fileLoad_ = make<AssetStore>();
    fileLoad_->enqueue(path);
    fileLoad_->loadQueue(owned([this](double done) {
        const auto loaded = fileLoad_->getTextures("");
        if (done >= 1 && !loaded.empty()) setTexture(loaded.front());
    }));
}

void ImageLoader::draw() {
    // Each length is settled separately: a 200 by 100 picture with only its width set to 50 is
    // drawn 50 by 100.
    setMeasuredSize(texture() ? Size{texture()->width(), texture()->height()} : Size{});
    image_->setSize(box().width, box().height);
}

}  // namespace platform
