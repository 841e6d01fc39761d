/*
 * Fills a shop tile from a card's record, and turns a press of its buy button into a question that
 * carries the same record on to the purchase.
 */
#include "velmor/ui/mall/item/ShopItem.h"

#include "core/text/Langage.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/widget/CardConfigThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextExchange = 3267;
constexpr int kTextConfirmExchange = 3355;

}  // namespace

void ShopItem::drawItem(const Ref<model::MallObj>& entry) {
    showName(tr(entry->Name));
    showPicture(entry->BuyObj ? make<CardConfigThumb>(entry->BuyObj) : nullptr);
    tipsLine().setText(entry->Tips);
    showLevelLimit(entry->LevelLimit);
    // `BadgeNum` is the price here, and `confirm` quotes the same field in its question.
    showPrice(entry->Currency_Icon_id, entry->BadgeNum);
    buyButton().setLabel(tr(kTextExchange));
}

void ShopItem::confirm() {
    const auto entry = data();
    ask(tr(kTextConfirmExchange, entry->BadgeNum.get(), tr(entry->CurrencyObj->Name), tr(entry->Name)),
        {.type = MallType::card, .mallObj = entry});
}

}  // namespace velmor::ui
