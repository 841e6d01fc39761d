#pragma once

#include "component/layout/AnchorBox.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::ui {

class C_Upgrade_Avatar;
class C_UpgradeCardList;

/// The devour tab: the card amid its chosen fodder, beside the fodder list.
class C_Upgrade : public AnchorBox {
public:
    C_Upgrade(const Ref<model::CardObj>& target, const model::CardObjList& fodder, double w, double h);

    /// Plays the finish, during which the stage takes no touch, and then shows what is left of the fodder.
    void upgradeFinish(const model::CardObjList& fodder);

private:
    void onRemovedFromStage() override;
    void releaseStage();

    Ref<C_Upgrade_Avatar> preview_;
    Ref<C_UpgradeCardList> column_;
    std::weak_ptr<DisplayObject> heldStage_;
};

}  // namespace velmor::ui
