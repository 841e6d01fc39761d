#pragma once

#include "velmor/module/card/CardObj.h"
#include "velmor/ui/base/VelmorList.h"

namespace platform {
class Check;
}

namespace velmor::ui {

/// The devour tab's fodder column: the list, the auto-select box and the button.
class C_UpgradeCardList : public AnchorBox {
public:
    /// The cards taken for the devour, in the order of ticking.
    static constexpr EventType<model::CardObjList> SELECT{"selectUpgradeCardList"};

    C_UpgradeCardList(Ref<model::CardObj> target, const model::CardObjList& fodder);

    /// Forgets the choice and drops the rows of the cards that `fodder` lacks.
    void upgradeFinish(const model::CardObjList& fodder);

private:
    GList<model::CardObj>& list() const { return list_->list(); }
    void addList(const model::CardObjList& fodder);
    void addControls();
    void onTicksChanged(const Ref<model::CardObj>& changed);
    void take(model::CardObjList ticked);
    void onAutoSelectChanged(bool isTicked);
    void autoSelect();
    void devour();
    void showMaxLevelTip();

    Ref<model::CardObj> target_;
    model::CardObjList taken_;
    Ref<VelmorList<model::CardObj>> list_;
    Ref<Check> autoSelect_;
};

}  // namespace velmor::ui
