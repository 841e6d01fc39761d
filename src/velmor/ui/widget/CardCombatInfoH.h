#pragma once

#include "component/layout/HBox.h"
#include "velmor/ui/widget/CardCombatInfo.h"

namespace velmor::ui {

/// A card's stats in a row. The card may be null until `setCardObj`:
///
///     make<CardCombatInfoH>(card, CardCombatInfo::ECOMBAT, CardCombatInfo::Fields{{CardCombatInfo::HP}},
///     "g_font1007_l")
class CardCombatInfoH : public HBox, public CardCombatNames {
public:
    CardCombatInfoH(Ref<model::CardObj> card, Block block, Fields fields, std::string_view cid, double gap = 5,
                    double w = 0, double h = 0)
        : HBox(gap, VAlign::Middle, w, h), rows_(*this, std::move(card), block, std::move(fields), cid) {}

    void setCardObj(Ref<model::CardObj> card) { rows_.setCardObj(std::move(card)); }

private:
    CardCombatInfo rows_;
};

}  // namespace velmor::ui
