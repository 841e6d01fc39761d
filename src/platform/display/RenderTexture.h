#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

namespace platform {

class DisplayObject;

/// A texture, transparent at first, onto which display objects are drawn. It needs no window.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    /// Draws the object at full opacity over what is there; `transform` takes its own space to the texture's.
    void draw(DisplayObject& object, const Matrix& transform = {});
    const Bitmap& readBack() const;
};

}  // namespace platform
