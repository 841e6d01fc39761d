#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class CardObj;
class EquipObj;
}  // namespace velmor::model

namespace velmor::ui {

class EquipThumb;

/// One equipment slot of a card, which it follows: 0 head, 1 hand, 2 weapon, 3 chest, 4 leg, 5 foot.
class EquipItem : public AnchorBox {
public:
    static constexpr int kSlotCount = 6;

    /// Named "slot_0" to "slot_5". Without a `background` texture it shows the slot's own placeholder.
    EquipItem(int slotIndex, Ref<model::CardObj> card, bool isShowLock = false, std::string_view background = {});

    int slotIndex() const { return slotIndex_; }
    /// What the card wears here, or null.
    const Ref<model::EquipObj>& equipObj() const;
    const Ref<model::CardObj>& cardObj() const { return card_; }
    void setCardObj(Ref<model::CardObj> card);

private:
    int slotIndex_;
    Ref<model::CardObj> card_;
    Subscription slotWatch_;
    Ref<EquipThumb> thumb_;
};

}  // namespace velmor::ui
