#pragma once

#include "component/layout/LinearBox.h"
#include "velmor/ui/widget/CardCombatInfo.h"

namespace velmor::ui {

/// A card's stats in a box laid out by `lineOf` (given the gap). The card may be null until `setCardObj`:
///
///     make<CardCombatInfoH>(card, CardCombatInfo::ECOMBAT, CardCombatInfo::Fields{{CardCombatInfo::HP}},
///     "g_font1007_l")
template <LinearLayout (*lineOf)(double gap)>
class CardCombatBox : public LinearBox, public CardCombatNames {
public:
    CardCombatBox(Ref<model::CardObj> card, Block block, Fields fields, std::string_view cid, double gap = 5,
                  double w = 0, double h = 0)
        : LinearBox(lineOf(gap), w, h), rows_(*this, std::move(card), block, std::move(fields), cid) {}

    void setCardObj(Ref<model::CardObj> card) { rows_.setCardObj(std::move(card)); }

private:
    CardCombatInfo rows_;
};

inline LinearLayout statRow(double gap) {
    return horizontalLayout({.gap = gap, .verticalAlign = VAlign::Middle});
}
inline LinearLayout statColumn(double gap) {
    return verticalLayout({.gap = gap});
}

/// The stats side by side, vertically centred.
using CardCombatInfoH = CardCombatBox<statRow>;
/// The stats one under another.
using CardCombatInfoV = CardCombatBox<statColumn>;

}  // namespace velmor::ui
