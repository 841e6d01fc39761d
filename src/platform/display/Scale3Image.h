#pragma once

#include "platform/display/Scale9Image.h"

namespace platform {

/// A picture with two fixed ends and a stretching middle along one direction.
class Scale3Image : public Scale9Image {
public:
    enum class Direction { Horizontal, Vertical };

    /// `first` and `middle` are the lengths of the first two regions.
    Scale3Image(const TexturePtr& texture, double first, double middle, Direction direction = Direction::Horizontal,
                double textureScale = 1);
};

}  // namespace platform
