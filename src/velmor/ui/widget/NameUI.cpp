/*
 * Centres a row of badge and name over a bar that can be exchanged later.
 */
#include "velmor/ui/widget/NameUI.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"

namespace velmor::ui {

NameUI::NameUI(std::string name, int level, double w) : AnchorBox(w) {
    setBar(getScale9Image("bar_8", {78, 0, 3, 36}, w));
    const auto row = addChild(make<HBox>(5, VAlign::Middle), kCentered);
    badge_ = row->addChild(make<LevelUI>());
    name_ = row->addChild(getTrueTypeLabel(std::move(name), "g_font1047_l"));
    name_->setHtml(false);
    setLevel(level);
}

void NameUI::setLevel(int level) {
    badge_->setLevel(level);
    badge_->setVisible(level != 0);
    // Hiding alone would leave the badge its room in the row; out of the layout, it lets the name
    // be centred by itself.
    badge_->setIncludeInLayout(level != 0);
}

void NameUI::setBar(const Ref<DisplayObject>& bar) {
    if (bar_) removeChild(*bar_);
    // Index 0 keeps a later bar beneath the row, which is already a child by then.
    bar_ = addChildAt(bar, 0);
    anchorChild(*bar_, kCentered);
}

}  // namespace velmor::ui
