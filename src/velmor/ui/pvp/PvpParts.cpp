/*
 * Builds the caption rows, plates and action buttons that the screens share, so their styles and
 * sizes are set in one place.
 */
#include "velmor/ui/pvp/PvpParts.h"

#include "component/ButtonTheme.h"
#include "core/text/Langage.h"

namespace velmor::ui {

Ref<HBox> getCaptionLine(int captionId) {
    const auto line = make<HBox>(8, VAlign::Middle);
    line->addChild(getLabel(tr(captionId), kCaptionStyle));
    return line;
}

Ref<Scale9Image> getPlate(Size size) {
    // A plate starts on "flag_1"; `PancratiumItem::setHeld` swaps the texture afterwards.
    return getScale9Image("flag_1", {30, 30, 60, 40}, size.width, size.height);
}

Ref<GButton> getActionButton(int textId, std::string name, ButtonHandler onTrigger) {
    return getButton(tr(textId), std::move(name), std::move(onTrigger), ButtonTheme::buttonB, 114, 50);
}

}  // namespace velmor::ui
