#pragma once

#include "component/GSpriteUI.h"

namespace velmor {

/// `padding` is the inset from the edge that is named; centring ignores it.
struct VerticalAlign {
    VAlign align = VAlign::Top;
    double padding = 0;
};

struct HorizontalAlign {
    HAlign align = HAlign::Left;
    double padding = 0;
};

/// A box that anchors each control added without anchors of its own by its alignment, and disposes what it removes.
/// Plain pictures and sprites are left where they are, unless they are added with anchors.
class AnchorBox : public GSpriteUI {
public:
    explicit AnchorBox(double w = 0, double h = 0, std::optional<VAlign> va = {}, std::optional<HAlign> ha = {},
                       double vaPadding = 0, double haPadding = 0);

    /// For the children added from now on.
    const std::optional<VerticalAlign>& verticalAlign() const { return verticalAlign_; }
    const std::optional<HorizontalAlign>& horizontalAlign() const { return horizontalAlign_; }
    void setVerticalAlign(VAlign align, double padding = 0) { verticalAlign_ = {align, padding}; }
    void setHorizontalAlign(HAlign align, double padding = 0) { horizontalAlign_ = {align, padding}; }

    /// Fills the box, as large as it is now, with black beneath its children.
    void drawArea();

    void removeChild(DisplayObject& child, bool dispose = true) override;

protected:
    void appendChild(const Ref<DisplayObject>& child) override;

private:
    Anchors alignmentAnchors() const;

    std::optional<VerticalAlign> verticalAlign_;
    std::optional<HorizontalAlign> horizontalAlign_;
};

}  // namespace velmor
