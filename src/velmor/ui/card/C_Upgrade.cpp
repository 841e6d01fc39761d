/*
 * Joins the fodder list to the preview: each SELECT from the list refills the slots around the
 * card. At the finish the preview plays first, and only then does the list drop its rows and the
 * stage take touches again.
 */
#include "velmor/ui/card/C_Upgrade.h"

#include "component/layout/HBox.h"
#include "platform/display/Stage.h"
#include "velmor/ui/card/C_UpgradeCardList.h"
#include "velmor/ui/card/C_Upgrade_Avatar.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {

C_Upgrade::C_Upgrade(const Ref<model::CardObj>& target, const model::CardObjList& fodder, double w, double h)
    : AnchorBox(w, h) {
    const auto row = addChild(make<HBox>(10, VAlign::Middle), kCentered);
    preview_ = row->addChild(make<C_Upgrade_Avatar>(target));
    row->addChild(getVerticalDivider(preview_->height()));
    column_ = row->addChild(make<C_UpgradeCardList>(target, fodder));
    listen(*column_, C_UpgradeCardList::SELECT,
           [this](const model::CardObjList& taken) { preview_->setFodder(taken); });
}

void C_Upgrade::upgradeFinish(const model::CardObjList& fodder) {
    stage()->setTouchable(false);
    heldStage_ = stage()->shared_from_this();
    preview_->playFinish(owned([this, fodder] {
        column_->upgradeFinish(fodder);
        releaseStage();
    }));
}

// The tab may leave while the finish is still playing, and the stage must not stay untouchable
// after it.
void C_Upgrade::onRemovedFromStage() {
    releaseStage();
    AnchorBox::onRemovedFromStage();
}

void C_Upgrade::releaseStage() {
    // The exchange empties heldStage_, so a second call does nothing, and the weak pointer does
    // not keep the stage alive.
    if (const auto held = std::exchange(heldStage_, {}).lock()) held->setTouchable(true);
}

}  // namespace velmor::ui
