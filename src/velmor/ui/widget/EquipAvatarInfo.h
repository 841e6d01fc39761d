#pragma once

#include "component/GLabel.h"
#include "component/layout/VBox.h"
#include "velmor/ui/widget/EquipItem.h"

namespace velmor::ui {

class CardAvatar;

/// A card with its name, its six slots and its ten equipped stats, all of which it follows. 340 by 430.
class EquipAvatarInfo : public VBox {
public:
    explicit EquipAvatarInfo(Ref<model::CardObj> card, bool isShowLock = true);

    const Ref<model::CardObj>& cardObj() const { return card_; }
    void setCardObj(Ref<model::CardObj> card);
    /// In slot order.
    const std::vector<Ref<EquipItem>>& itemList() const { return slots_; }

private:
    void addName();
    void addFigure(bool isShowLock);
    void addStats();
    void draw() override;
    void drawCard();

    Ref<model::CardObj> card_;
    Subscription statChanges_;
    Ref<GLabel> name_;
    Ref<CardAvatar> face_;
    std::vector<Ref<EquipItem>> slots_;
    std::vector<Ref<GLabel>> statValues_;
};

}  // namespace velmor::ui
