#pragma once

#include "velmor/events/CardEvent.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class SpareCardsTab;

struct CardListArgs {
    Ref<model::RoleObj> role;
    SpareCards cards;
    int tab = 0;  ///< 0 sells, 1 decomposes.
};

/// The popup in which spare cards are sold and decomposed.
class CardList : public PagePopup {
public:
    CardList();

    void initData(const CardListArgs& args);
    void updateCardList(const SpareCards& cards);

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;
    bool isSelling() const;

    CardListArgs args_;
    Ref<SpareCardsTab> tab_;
};

}  // namespace velmor::ui
