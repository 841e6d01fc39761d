#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/render/BlendMode.h"

namespace platform {

class TexturePage;

/// A corner in target pixels, with its place on the page from 0 to 1.
struct Vertex {
    float x, y;
    Rgba colour;
    float u, v;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// One step of a frame: a run of quads that the GPU takes in one call, or a mark of a masked group.
struct DrawStep {
    enum class Kind : std::uint8_t {
        Quads,
        BeginContent,  ///< The steps that follow are masked...
        BeginMask,     ///< ...by the opacity of the steps that follow this one,
        EndMask,       ///< and here the result joins what lies beneath.
    };

    Kind kind = Kind::Quads;
    BlendMode blendMode = BlendMode::Normal;
    bool smoothing = true;
    PixelRect clip;
    std::shared_ptr<TexturePage> page;  ///< Null for plain colour.
    std::uint64_t revision = 0;
    int firstQuad = 0;
    int quadCount = 0;

    bool operator==(const DrawStep&) const = default;
};

/// Everything that a frame shows, as plain data: equal lists give equal pictures.
struct DrawList {
    /// Four to a quad: top left, top right, bottom left, bottom right.
    std::vector<Vertex> vertices;
    std::vector<DrawStep> steps;

    void clear();
    bool operator==(const DrawList& other) const;
};

}  // namespace platform
