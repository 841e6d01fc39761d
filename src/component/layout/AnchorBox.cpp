/*
 * Writes the box's alignment into controls that arrive without anchors, and disposes what is
 * removed. Because the anchors are stored in the child, a later change of alignment does not reach
 * children already added.
 */
#include "component/layout/AnchorBox.h"

#include "platform/display/Quad.h"

namespace velmor {

AnchorBox::AnchorBox(double w, double h, std::optional<VAlign> va, std::optional<HAlign> ha, double vaPadding,
                     double haPadding)
    : GSpriteUI(w, h) {
    if (va) setVerticalAlign(*va, vaPadding);
    if (ha) setHorizontalAlign(*ha, haPadding);
}

void AnchorBox::drawArea() {
    // Without both a width and a height no quad is made, so call this once the box has a size.
    if (width() > 0 && height() > 0) addChildAt(make<Quad>(box().width, box().height, 0x000000), 0);
}

void AnchorBox::removeChild(DisplayObject& child, bool /*dispose*/) {
    // The caller's flag is ignored: even with false the child is disposed, so it cannot be moved
    // elsewhere this way.
    GSpriteUI::removeChild(child, true);
}

void AnchorBox::appendChild(const Ref<DisplayObject>& child) {
    auto* control = dynamic_cast<Control*>(child.get());
    // One anchor of its own is enough to keep the box's alignment off both axes.
    if (control && control->anchors().isEmpty()) control->setAnchors(alignmentAnchors());
    GSpriteUI::appendChild(child);
}

Anchors AnchorBox::alignmentAnchors() const {
    // Right with a padding of 10 and Middle give right = 10 and verticalCenter = 0; an axis
    // without an alignment stays unset.
    Anchors anchors;
    if (const auto& across = horizontalAlign_) {
        if (across->align == HAlign::Left) anchors.left = across->padding;
        if (across->align == HAlign::Center) anchors.horizontalCenter = 0;
        if (across->align == HAlign::Right) anchors.right = across->padding;
    }
    if (const auto& down = verticalAlign_) {
        if (down->align == VAlign::Top) anchors.top = down->padding;
        if (down->align == VAlign::Middle) anchors.verticalCenter = 0;
        if (down->align == VAlign::Bottom) anchors.bottom = down->padding;
    }
    return anchors;
}

}  // namespace velmor
