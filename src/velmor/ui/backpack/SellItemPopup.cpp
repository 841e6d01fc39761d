/*
 * Fills in the count popup for a sale. The goods are a single thumb, the limit is the number held,
 * and each new count rewrites the gold line.
 */
#include "velmor/ui/backpack/SellItemPopup.h"

#include "core/text/Langage.h"
#include "velmor/ui/widget/ItemThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextSell = 3004;
constexpr int kTextProceeds = 3513;

}  // namespace

SellItemPopup::SellItemPopup(Ref<model::ItemObj> item, Callback<int> onConfirm)
    : ItemCountPopup(std::move(item), {"title_str_sell", kTextSell, "sell_btn"}, std::move(onConfirm)) {}

Ref<Control> SellItemPopup::createGoods() {
    return make<ItemThumb>(item());
}

int SellItemPopup::most() const {
    return toInt(item()->Num);
}

void SellItemPopup::showCount(int count) {
    // Widening the count first makes the product 64-bit: 50000 at 50000 gold gives 2500000000,
    // more than a 32-bit int holds.
    setGoldLine(tr(kTextProceeds, std::to_string(std::int64_t{count} * item()->ConfigObj->SellPrice)));
}

}  // namespace velmor::ui
