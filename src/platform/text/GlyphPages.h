#pragma once

#include <memory>

#include "platform/display/Texture.h"

namespace platform {

/// Packs small pictures row by row onto shared pages, so that a whole text is drawn in one batch. A full page lives on
/// for as long as one of its textures does.
class GlyphPages {
public:
    TexturePtr add(const Bitmap& picture);

private:
    std::shared_ptr<TexturePage> page_;
    int x_ = 0;
    int y_ = 0;
    int rowHeight_ = 0;
};

}  // namespace platform
