#pragma once

#include "component/GLabel.h"
#include "velmor/ui/cardList/SpareCardsTab.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class GainLabel;

/// The sell tab, with the player's gold and what the ticked cards will add to it.
class Card_SELL : public SpareCardsTab {
public:
    static constexpr Confirmed SELL{"sell"};
    static constexpr int kTextSell = 3004;

    Card_SELL(Ref<model::RoleObj> role, const model::CardObjList& cards, double w, double h);

    void updateList(const model::CardObjList& cards) override;

private:
    void drawGold();

    Ref<model::RoleObj> role_;
    Ref<GLabel> gold_;
    Ref<GainLabel> gain_;
};

}  // namespace velmor::ui
