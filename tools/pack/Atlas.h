#pragma once

#include <string>
#include <vector>

#include "Image.h"
#include "Picture.h"

namespace pack {

/// Where rectangles lie on one texture: on shelves, the tallest first.
class Atlas {
public:
    struct Region {
        int width = 0, height = 0, x = 0, y = 0;
    };

    /// Places regions of the given sizes; their order is kept. More than a texture holds is a fault.
    explicit Atlas(std::vector<Region> regions);

    const std::vector<Region>& regions() const { return regions_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The texture, from one image for each region. Edges are repeated, so that smoothing never reads a neighbour.
    Image assemble(const std::vector<Image>& images) const;
    std::string descriptor(const std::string& imageName, const std::vector<Picture>& pictures) const;

private:
    std::vector<Region> regions_;
    int width_ = 1, height_ = 1;
};

}  // namespace pack
