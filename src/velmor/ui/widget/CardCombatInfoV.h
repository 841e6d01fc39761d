#pragma once

#include "component/layout/VBox.h"
#include "velmor/ui/widget/CardCombatInfo.h"

namespace velmor::ui {

/// A card's stats in a column. The card may be null until `setCardObj`:
///
///     make<CardCombatInfoV>(card, CardCombatInfo::ECOMBAT, CardCombatInfo::Fields{{CardCombatInfo::HP}},
///     "g_font1007_l")
class CardCombatInfoV : public VBox, public CardCombatNames {
public:
    CardCombatInfoV(Ref<model::CardObj> card, Block block, Fields fields, std::string_view cid, double gap = 5,
                    double w = 0, double h = 0)
        : VBox(gap, w, h), rows_(*this, std::move(card), block, std::move(fields), cid) {}

    void setCardObj(Ref<model::CardObj> card) { rows_.setCardObj(std::move(card)); }

private:
    CardCombatInfo rows_;
};

}  // namespace velmor::ui
