#pragma once

#include "component/GButton.h"
#include "component/layout/AnchorBox.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The soul casting tab: the card's next step on the T or the S path, and what it costs.
class C_Soul : public AnchorBox {
public:
    C_Soul(Ref<model::RoleObj> role, Ref<model::CardObj> card, double w, double h);

    /// Builds the tab anew, on the path that the card has taken or else the first that it can take.
    void soulCard();

private:
    /// The preview of the next form on that path; null when the path is closed to the card.
    Ref<model::CardObj> nextForm(model::SoulPath path) const;
    /// Why nothing can be cast, or 0.
    int obstacleText() const;
    void showPath(model::SoulPath path);
    Ref<Control> createPathPanel(const model::CardObj& next);
    Ref<GButton> createPathButton(model::SoulPath path);
    Ref<Control> createItemCost() const;
    Ref<Control> createHonourCost() const;
    Ref<Control> createBottomRow();

    Ref<model::RoleObj> role_;
    Ref<model::CardObj> card_;
    model::SoulPath mode_ = model::kPathT;
};

}  // namespace velmor::ui
