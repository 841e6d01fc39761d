/*
 * Fills in the shared tab for selling: rows with prices, the player's gold and the sum that the
 * ticked rows would add. drawGold works the sum out anew when the selection changes or the rows
 * are replaced. Nothing is sold here; the confirm button bubbles SELL with the Ids, and new lists
 * arrive through updateList.
 */
#include "velmor/ui/cardList/Card_SELL.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "platform/controls/Check.h"
#include "platform/value/Number.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/widget/CardListItem.h"
#include "velmor/ui/widget/GainLabel.h"

namespace velmor::ui {
namespace {

constexpr std::uint32_t kGainColor = 0x18870B;
constexpr char kSaleSound[] = "sell";

class CardListSellItem : public CardListItem {
public:
    CardListSellItem(double w, double h) : CardListItem(w, h) {
        const auto line = infoArea().addChild(make<HBox>(3, VAlign::Middle));
        line->addChild(getImage("icon_gold"));
        price_ = line->addChild(getLabel({}, "g_font1008_l"));
    }

private:
    void drawItem(const Ref<model::CardObj>& card) override {
        CardListItem::drawItem(card);
        price_->setText("+" + std::to_string(card->ConfigObj->SellGold));
    }

    Ref<GLabel> price_;
};

}  // namespace

Card_SELL::Card_SELL(Ref<model::RoleObj> role, const model::CardObjList& cards, double w, double h)
    : SpareCardsTab(cards, w, h), role_(std::move(role)) {
    list().setRowType<CardListSellItem>(kRowSize.width, kRowSize.height);
    list().onChange(owned(&Card_SELL::drawGold));

    const auto purse = bar().addChild(make<HBox>(4, VAlign::Middle), {.left = 10, .verticalCenter = 0});
    purse->addChild(getImage("icon_gold"));
    gold_ = purse->addChild(getLabel({}, "g_font1008_l"));
    gold_->setName("gold");
    gain_ = purse->addChild(make<GainLabel>(kGainColor));
    // The first draw waits until both labels exist, since drawGold writes to them.
    drawGold();

    const auto controls = bar().addChild(make<HBox>(14, VAlign::Middle), {.right = 10, .verticalCenter = 0});
    controls->addChild(createAutoSelect());
    controls->addChild(createConfirmButton(kTextSell, SELL));
}

// Ticked cards selling for 100 and 250 give a gain of 350, while the gold label keeps showing what
// the player holds now.
void Card_SELL::drawGold() {
    double proceeds = 0;
    for (const auto& card : list().selectedItems()) proceeds += card->ConfigObj->SellGold;
    gold_->setText(numberText(role_->Gold->Num));
    gain_->setGain(proceeds);
}

void Card_SELL::updateList(const model::CardObjList& cards) {
    SpareCardsTab::updateList(cards);
    // Comes after the base has replaced the rows, so that the sum matches the new list.
    drawGold();
    // The constructor hands its cards to the base directly, so opening the tab does not ask for
    // this sound.
    bubble(SoundEvent::PlaySfx, {kSaleSound, Manager::uiLibrary().getSound(kSaleSound)});
}

}  // namespace velmor::ui
