/*
 * Lays out two icon-and-number pairs whose labels stay empty until show() fills them.
 */
#include "velmor/ui/formation/TeamSums.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

TeamSums::TeamSums(std::string_view cid, double gap) : HBox(gap, VAlign::Middle) {
    leadership_ = addPair("icon_leadership", cid, 60);
    combat_ = addPair("icon_formation_attack", cid, 70);
}

void TeamSums::show(std::string leadership, int combat) {
    leadership_->setText(std::move(leadership));
    combat_->setText(std::to_string(combat));
}

// Returns the label, not the pair, because only the text changes later; the row holds the pair
// itself as its child.
Ref<GLabel> TeamSums::addPair(std::string_view icon, std::string_view cid, double labelWidth) {
    const auto pair = addChild(make<HBox>(5, VAlign::Middle));
    pair->addChild(getImageLoader(icon));
    return pair->addChild(getLabel({}, cid, labelWidth));
}

}  // namespace velmor::ui
