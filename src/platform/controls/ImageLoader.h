#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Image.h"

namespace platform {

class AssetStore;

/// An image loader's new picture is ready. Never raised inside the call that set it.
inline constexpr EventType<> IMAGE_READY{"complete"};

/// A picture as a control. A length that has not been set follows the picture's; one that has stretches it.
class ImageLoader : public Control {
public:
    ImageLoader();
    ~ImageLoader() override;

    /// Null shows nothing.
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return image_->texture(); }
    /// Shows nothing until the picture at a web address or a path has loaded. One that fails is reported as missing.
    void load(const std::string& address);
    Image& content() const { return *image_; }

protected:
    void draw() override;

private:
    void download(const std::string& url);
    void readFile(const std::string& path);

    Ref<Image> image_;
    Ref<AssetStore> fileLoad_;
    Subscription pending_;
};

}  // namespace platform
