#pragma once

#include "platform/display/Image.h"

namespace platform {

/// A picture that is resized by stretching its middle: the corners keep their size, unless it is too small for them.
class Scale9Image : public Image {
public:
    /// `grid` is the stretchable centre in the texture's units; `textureScale` scales the borders and the first size.
    Scale9Image(TexturePtr texture, const Rect& grid, double textureScale = 1);

    const Rect& grid() const { return grid_; }
    void setGrid(const Rect& grid) { grid_ = grid; }

    /// Its size before scaling. Setting it leaves the scale alone.
    double width() const override { return naturalSize().width; }
    double height() const override { return naturalSize().height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    void render(Painter& painter) override;

private:
    Rect grid_;
    double textureScale_;
};

}  // namespace platform
