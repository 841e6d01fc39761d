#include "velmor/ui/base/ListItemRendererA.h"

#include <algorithm>

#include "component/ComponentEvent.h"
#include "component/ComponentFactory.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr Rect kSkinGrid{30, 0, 60, 73};
constexpr double kLabelInset = 10;

}  // namespace

ListItemRendererA::ListItemRendererA(double w)
    : GListItem(w, 0),
      skin_(addChild(getScale9Image("button_a_up_btn", kSkinGrid, w))),
      label_(addChild(getLabel(), {.left = kLabelInset, .verticalCenter = 0})) {
    setHeight(skin_->height());
    // Unlike a list's rows, a tab does not advance the tutorial.
    listen(*this, BUTTON_TRIGGER, [](Event& event) { event.stopPropagation(); });
}

void ListItemRendererA::drawItem(const Ref<NavRow>& row) {
    setName(row->name);
    label_->setText(row->label);
}

void ListItemRendererA::drawSelection() {
    skin_->setTexture(getTexture(isSelected() ? "button_a_selected_btn" : "button_a_up_btn"));
    label_->setTextFormat(BitmapFontFormatUtil::getTextFormat(isSelected() ? "g_font1004_l" : "g_font1010_l"));
    // The window's frame covers the right end of the tab; a label that would run under it shrinks to end where it
    // begins, and would otherwise be cut off.
    shrinkToFit(*label_, box().width - FramedWindow::kNavOverlap - kLabelInset);
    invalidate(Dirty::Layout);
}

}  // namespace velmor::ui
