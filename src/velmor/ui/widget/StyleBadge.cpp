/*
 * Shows a style's lettering on a badge that stays hidden until setStyle is given a style that has
 * one.
 */
#include "velmor/ui/widget/StyleBadge.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {
namespace {

// Style 3 gives "t3_str" and 12 gives "s2_str". Others, such as 0 or 5, give an empty name, by
// which setStyle knows to hide the badge.
std::string letteringOf(int style) {
    if (style >= 1 && style <= 4) return "t" + std::to_string(style) + "_str";
    if (style == 11) return "s1_str";
    if (style == 12) return "s2_str";
    return {};
}

}  // namespace

StyleBadge::StyleBadge() : AnchorBox(kSize, kSize) {
    setName("style");
    addChild(getImage("icon_ts"), kCentered);
    lettering_ = addChild(getImageLoader(), {.horizontalCenter = 0, .verticalCenter = -2});
    setVisible(false);
}

void StyleBadge::setStyle(int style) {
    const std::string lettering = letteringOf(style);
    lettering_->setSource(lettering);
    setVisible(!lettering.empty());
}

}  // namespace velmor::ui
