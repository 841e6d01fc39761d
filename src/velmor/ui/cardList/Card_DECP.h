#pragma once

#include "velmor/ui/cardList/SpareCardsTab.h"

namespace velmor::ui {

/// The decompose tab, whose rows name what each card yields.
class Card_DECP : public SpareCardsTab {
public:
    static constexpr Confirmed DECP{"decp"};
    static constexpr int kTextDecompose = 3005;

    Card_DECP(const model::CardObjList& cards, double w, double h);
};

}  // namespace velmor::ui
