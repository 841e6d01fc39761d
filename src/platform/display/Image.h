#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

/// Shows a texture, at first in its natural size. Without one it has no size and shows nothing.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return texture_; }
    /// The new texture is stretched to the size that the image has, if it has one, until `readjustSize`.
    void setTexture(TexturePtr texture);
    /// Takes the texture's natural size; the scale stays.
    void readjustSize();

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing) { smoothing_ = smoothing; }

    void render(Painter& painter) override;

private:
    TexturePtr texture_;
    bool smoothing_ = true;
};

}  // namespace platform
