/*
 * Shows what a card wears in one slot, over a placeholder that appears when the slot is empty. The
 * slot index selects both the placeholder and the card's field. Setting a card shows its present
 * piece and then watches that field, so later changes reach the tile directly.
 */
#include "velmor/ui/widget/EquipItem.h"

#include "velmor/module/card/CardObj.h"
#include "velmor/ui/widget/EquipThumb.h"

namespace velmor::ui {
namespace {

struct Slot {
    model::EquipSlot field;
    std::string_view placeholder;
};

const Slot& slotAt(int index) {
    using enum model::EquipSlot;
    static constexpr std::array<Slot, EquipItem::kSlotCount> kSlots{{
        {Head, "equip_head"},
        {Hand, "equip_hand"},
        {Weapon, "equip_weapon"},
        {Chest, "equip_chest"},
        {Leg, "equip_leg"},
        {Foot, "equip_foot"},
    }};
    // An index outside 0 to 5 throws; a negative one becomes a huge unsigned number and throws
    // too.
    return kSlots.at(static_cast<std::size_t>(index));
}

}  // namespace

EquipItem::EquipItem(int slotIndex, Ref<model::CardObj> card, bool isShowLock, std::string_view background)
    : AnchorBox(BaseThumb::kSize, BaseThumb::kSize), slotIndex_(slotIndex) {
    setName("slot_" + std::to_string(slotIndex));
    addChild(getImage(background.empty() ? slotAt(slotIndex).placeholder : background), kCentered);
    thumb_ = addChild(make<EquipThumb>(nullptr, false, isShowLock), kCentered);
    setCardObj(std::move(card));
}

const Ref<model::EquipObj>& EquipItem::equipObj() const {
    return thumb_->equipObj();
}

void EquipItem::setCardObj(Ref<model::CardObj> card) {
    // Without this, a slot whose card was set to null would still take pieces from the former
    // card.
    slotWatch_.cancel();
    card_ = std::move(card);
    if (!card_) return thumb_->setEquipObj(nullptr);
    const auto& worn = card_->equip(slotAt(slotIndex_).field);
    thumb_->setEquipObj(worn.get());
    slotWatch_ = watch(worn, [this](const Ref<model::EquipObj>& piece) { thumb_->setEquipObj(piece); });
}

}  // namespace velmor::ui
