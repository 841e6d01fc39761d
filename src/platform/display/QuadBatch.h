#pragma once

#include <vector>

#include "platform/display/Image.h"

namespace platform {

/// Many still pictures in one display object.
class QuadBatch : public DisplayObject {
public:
    /// Copies the image as it stands now: its place, size, colour and opacity.
    void addImage(const Image& image);
    void reset();

    Rect localBounds() const override { return bounds_; }
    void render(Painter& painter) override;

private:
    struct Entry {
        TexturePtr texture;
        Rect area;
        Matrix transform;
        std::uint32_t color;
        double alpha;
    };

    std::vector<Entry> quads_;
    Rect bounds_;
};

}  // namespace platform
