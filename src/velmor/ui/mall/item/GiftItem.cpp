#include "velmor/ui/mall/item/GiftItem.h"

#include "core/text/Langage.h"
#include "velmor/ui/widget/GiftThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextLeftToday = 3302;
constexpr int kTextConfirmPack = 3304;

}  // namespace

void GiftItem::drawItem(const Ref<model::GiftObj>& pack) {
    showName(tr(pack->Name));
    showPicture(make<GiftThumb>(pack));
    tipsLine().setVisible(pack->Type == model::GiftObj::kTypeLimitedPack);
    showCondition(tipsLine(), tr(kTextLeftToday, pack->buyLastCount.get()), pack->buyLastCount > 0);
    showLevelLimit(pack->SaleLv);
    showPrice("icon_money", pack->Buy);
}

void GiftItem::confirm() {
    const auto pack = data();
    ask(tr(kTextConfirmPack, tr(pack->Name), pack->Buy.get()), {.type = MallType::gift, .giftObj = pack});
}

}  // namespace velmor::ui
