/*
 * Stacks a centred label on a translucent plate that is anchored to all four sides of the box.
 */
#include "velmor/ui/widget/BlackBackgroundLabel.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {
namespace {

constexpr Rect kPlateGrid{5, 4, 5, 1};
constexpr double kPlateAlpha = 0.3;
constexpr double kLabelMargin = 5;

}  // namespace

BlackBackgroundLabel::BlackBackgroundLabel(std::string text, std::string_view cid, double w, double h)
    : AnchorBox(w, h) {
    addChild(getScale9Image("black_bg", kPlateGrid, w, h), {.left = 0, .right = 0, .top = 0, .bottom = 0})
        ->setAlpha(kPlateAlpha);
    // The margin is the total for both sides: a width of 100 leaves the text 95.
    label_ = addChild(getLabel(std::move(text), cid, w - kLabelMargin), kCentered);
}

}  // namespace velmor::ui
