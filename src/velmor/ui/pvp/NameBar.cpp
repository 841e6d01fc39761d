/*
 * Centres a level badge and a name in a row on a bar. `show` fills both and then fits the name
 * into the width that the badge leaves.
 */
#include "velmor/ui/pvp/NameBar.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "velmor/ui/widget/LevelUI.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr double kBadgeGap = 2;

}  // namespace

Ref<NameBar> NameBar::plain(double width) {
    return make<NameBar>(getImage("border_33", width), "g_font1047_c");
}

Ref<NameBar> NameBar::banner(double width, std::string_view cid) {
    return make<NameBar>(getScale9Image("bar_8", {78, 0, 3, 36}, width), cid);
}

NameBar::NameBar(const Ref<DisplayObject>& bar, std::string_view cid) : AnchorBox(bar->width(), bar->height()) {
    addChild(bar);
    const auto row = addChild(make<HBox>(kBadgeGap, VAlign::Middle), kCentered);
    badge_ = row->addChild(make<LevelUI>());
    name_ = row->addChild(getTrueTypeLabel({}, cid));
    name_->setHtml(false);
}

void NameBar::show(std::string name, std::optional<int> level) {
    badge_->setLevel(level.value_or(0));
    badge_->setVisible(level.has_value());
    // Hiding alone would keep the badge's room in the row and push the name off centre.
    badge_->setIncludeInLayout(level.has_value());

    name_->setText(std::move(name));
    // The next line measures the badge, so its layout must first catch up with the new level.
    badge_->validate();
    // In a box 200 wide, a badge of 30 leaves the name 200 - 30 - 2 = 168; without a level it gets
    // the full 200.
    shrinkToFit(*name_, box().width - (level ? badge_->width() + kBadgeGap : 0));
}

}  // namespace velmor::ui
