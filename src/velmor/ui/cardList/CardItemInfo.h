#pragma once

#include <vector>

#include "component/GButton.h"
#include "component/layout/VBox.h"
#include "velmor/ui/widget/CardCombatBox.h"

namespace velmor::model {
class CardObj;
}

namespace velmor::ui {

class CardAvatar;
class EquipItem;
class LabelHbox;

struct CardLock {
    std::string id;
    bool isLock = false;  ///< As the card is now.
};

/// The card list's detail panel. Without a card its buttons do nothing.
class CardItemInfo : public VBox {
public:
    static constexpr EventType<> SELL{"sell"};
    static constexpr EventType<CardLock> CARD_LOCK{"cardLock"};
    /// These carry the card's Id.
    static constexpr EventType<std::string> VIEW_CARD_INFO{"viewCardInfo"};
    static constexpr EventType<std::string> VIEW_EQUIP{"viewEquip"};

    CardItemInfo();

    const Ref<model::CardObj>& cardObj() const { return card_; }
    void setCardObj(const Ref<model::CardObj>& card);

private:
    void addFace();
    void addSkills();
    void addSlots();
    void addButtons();
    void drawLock();
    /// A handler that runs only while a card is shown.
    ButtonHandler withCard(std::function<void()> action);

    Ref<model::CardObj> card_;
    Subscription lockWatch_;
    Ref<CardAvatar> face_;
    Ref<CardCombatInfoV> stats_;
    Ref<GButton> lock_;
    Ref<LabelHbox> generalSkill_;
    Ref<LabelHbox> activeSkill_;
    std::vector<Ref<EquipItem>> slots_;
    Ref<GButton> equip_;
    Ref<GButton> grow_;
};

}  // namespace velmor::ui
