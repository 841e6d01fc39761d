#pragma once

#include <optional>

#include "component/GLabel.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/ui/card/LuckyRocks.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The evolution tab: the card, its next form and what that takes, by luck or with items.
class C_Evolution : public AnchorBox {
public:
    C_Evolution(Ref<model::RoleObj> role, Ref<model::CardObj> card, model::CardObjList fodder, double w, double h);

    /// Builds the tab anew, for the card as it is now.
    void evolutionCard(model::CardObjList fodder);

private:
    Ref<Control> createForms();
    Ref<Control> createRockRow();
    Ref<Control> createItemRow() const;
    Ref<Control> createBottomRow();
    Ref<Control> createFodderTile() const;
    bool isSetComplete() const;
    int fodderCount() const { return static_cast<int>(cardList_.size()); }
    int rocksOwned() const;
    void showRocks(LuckyRocks::Notice notice = LuckyRocks::Notice::none);
    void evolve();

    Ref<model::RoleObj> role_;
    Ref<model::CardObj> card_;
    model::CardObjList cardList_;
    std::optional<LuckyRocks> rocks_;  ///< For a luck evolution only, as are the two labels.
    Ref<GLabel> rockCount_;
    Ref<GLabel> chance_;
};

}  // namespace velmor::ui
