#include "velmor/ui/mall/item/DiamondItem.h"

#include "core/text/Langage.h"
#include "velmor/ui/base/SimplePopup.h"
#include "velmor/ui/detailInfo/ItemDeatilInfo.h"

namespace velmor::ui {
namespace {

constexpr int kTextBuySlots = 3300;
constexpr int kTextConfirmGoods = 3301;

/// What stamina or gold is good for, over a button with its price.
class DiamondInfoItem : public SimplePopup {
public:
    static constexpr EventType<> BUY{"buy"};

    DiamondInfoItem(Ref<model::ConfigItemObj> item, int price)
        : SimplePopup(300, 350), item_(std::move(item)), price_(price) {}

private:
    static constexpr double kInset = 10;

    Ref<DisplayObject> createBackground() override { return getScale9Image("border_18", {16, 18, 10, 10}); }

    void initContent() override {
        const Size room{content().width() - 2 * kInset, content().height() - kButtonHeight - kInset};
        content().addChild(make<ItemDeatilInfo>(item_, room.width, room.height), {.left = kInset, .top = kInset});
        content().addChild(getButton(std::to_string(price_), "buy_btn", owned([this] { dispatch(BUY); }),
                                     ButtonTheme::buttonB, kButtonWidth, kButtonHeight,
                                     {.horizontalCenter = 0, .bottom = 0}, getImage("icon_money")));
    }

    Ref<model::ConfigItemObj> item_;
    int price_;
};

}  // namespace

void DiamondItem::drawItem(const Ref<model::MallObj>& entry) {
    ShopItem::drawItem(entry);
    buyButton().setLabel(entry->BuyCount != 0 ? tr(kTextBuySlots, entry->BuyCount) : tr(kTextMallBuy));
    showPicture(getIconButton("thumb_btn", {entry->BuyImage}, owned(&DiamondItem::showInfo)));
}

void DiamondItem::confirm() {
    const auto entry = data();
    ask(tr(kTextConfirmGoods, tr(entry->Name), entry->Tips, entry->BadgeNum.get()),
        {.type = MallType::diamond, .mallObj = entry});
}

void DiamondItem::showInfo() {
    const auto entry = data();
    if (!entry->DiamondObj) return;
    const auto popup = make<DiamondInfoItem>(entry->DiamondObj, entry->BadgeNum.get());
    listen(*popup, DiamondInfoItem::BUY, &DiamondItem::confirm);
    popup->addPopUp();
}

}  // namespace velmor::ui
