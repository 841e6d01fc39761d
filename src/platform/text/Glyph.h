#pragma once

#include "platform/display/Texture.h"

namespace platform {

/// The picture of one character.
struct Glyph {
    /// Null for a character without ink.
    TexturePtr texture;
    /// Where the picture goes, relative to the pen on the baseline.
    Rect box;
};

}  // namespace platform
