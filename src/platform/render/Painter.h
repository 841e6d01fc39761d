#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/render/DrawList.h"

namespace platform {

class Texture;

/// How one picture is painted.
struct Brush {
    std::uint32_t color = 0xFFFFFF;  ///< Multiplies the picture's own colours.
    double alpha = 1;
    bool smoothing = true;
};

/// What display objects paint with, in their own coordinates. It fills a draw list, leaving out what lies outside the
/// clip and joining neighbouring quads of one page into one step.
class Painter {
public:
    /// Paints into `list`, within `area` of the target; `base` takes stage units to the target's pixels.
    Painter(DrawList& list, const Matrix& base, const Rect& area);

    /// Restores the painter's transform, opacity, blend mode and clip when it ends.
    class Scope;

    /// Enters a child's coordinates.
    void enter(const Matrix& transform, double alpha = 1, BlendMode blendMode = BlendMode::Auto);
    /// Narrows the clip to the box around `area` on the target; false when nothing is left to see.
    bool clip(const Rect& area);
    /// Shifts the origin onto a whole pixel of the target, which keeps text crisp.
    void snapToPixels();
    /// Target pixels per unit of the current coordinates.
    double pixelScale() const;

    void fill(const Rect& area, const Brush& brush);
    /// Stretches the texture, with its trimmed margin, over `area`.
    void draw(const Texture& texture, const Rect& area, const Brush& brush = {});
    /// Stretches the part `source` of the texture over `area`.
    void draw(const Texture& texture, const Rect& source, const Rect& area, const Brush& brush);

    /// What is painted after `beginContent` shows as far as what is painted after `beginMask` is opaque.
    void beginContent();
    void beginMask();
    void endMask();

private:
    struct State {
        Matrix transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        PixelRect clip;
    };

    void addQuad(const Rect& area, const Brush& brush, const Texture* texture, const Rect& source);
    void extendRun(const std::shared_ptr<TexturePage>& page, bool smoothing);
    void mark(DrawStep::Kind kind);

    DrawList& list_;
    State state_;
};

class Painter::Scope {
public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    ~Scope() { painter_.state_ = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Painter& painter_;
    State saved_;
};

}  // namespace platform
