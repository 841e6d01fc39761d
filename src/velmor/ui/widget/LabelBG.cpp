/*
 * Sizes a box by its arguments or its background: a width of 0 over a background 120 wide gives
 * 120, for the label too.
 */
#include "velmor/ui/widget/LabelBG.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

LabelBG::LabelBG(const Ref<DisplayObject>& background, std::string_view cid, std::string text, double w, double h)
    : AnchorBox(w > 0 ? w : background->width(), h > 0 ? h : background->height()) {
    addChild(background, kCentered);
    label_ = addChild(getLabel(std::move(text), cid, box().width), kCentered);
}

}  // namespace velmor::ui
