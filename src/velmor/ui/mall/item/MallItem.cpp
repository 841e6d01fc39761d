#include "velmor/ui/mall/item/MallItem.h"

#include <algorithm>

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/mall/ShopScreen.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr int kTextLevelLimit = 3099;
constexpr std::uint32_t kColorMet = 0x806754;
constexpr std::uint32_t kColorUnmet = 0xEC0000;
constexpr double kSideInset = 6;
constexpr double kPictureHeight = 96;
constexpr double kCurrencySize = 25;

Ref<GLabel> createLine() {
    return getLabel({}, "g_font1011_c");
}

/// Shrinks the text where it is wider than the label's tile.
void setLine(GLabel& line, std::string text) {
    line.setText(std::move(text));
    shrinkToFit(line, line.parent()->width() - 3 * kSideInset);
}

}  // namespace

template <class Entry>
MallItem<Entry>::MallItem(Size size, Ref<model::RoleObj> role)
    : GListItem<Entry>(size.width, size.height), role_(std::move(role)) {
    this->addChild(getScale9Image("item_bg", {39, 44, 1, 25}, size.width, size.height));
    // The brown and the red of the lines need a light ground.
    this->addChild(getScale9Image("item_sheet", {15, 15, 10, 10}, size.width - 2 * kSideInset, 138),
                   {.left = kSideInset, .top = 35});
    name_ = this->addChild(getLabel({}, "g_font1033_c"), {.horizontalCenter = 0, .top = 10});
    picture_ = this->addChild(make<AnchorBox>(size.width, kPictureHeight), {.left = 0, .top = 36});
    tips_ = this->addChild(createLine(), {.horizontalCenter = 0, .top = 127});
    level_ = this->addChild(createLine(), {.horizontalCenter = 0, .top = 146});
    addPriceBar();
    buy_ = this->addChild(getButton(tr(kTextMallBuy), "buy_btn", this->owned(&MallItem::confirm), ButtonTheme::buttonB),
                          {.horizontalCenter = 0, .bottom = 7});
}

template <class Entry>
void MallItem<Entry>::addPriceBar() {
    const Ref<AnchorBox> bar = this->addChild(make<AnchorBox>(), {.horizontalCenter = 0, .bottom = 67});
    bar->addChild(getImage("bar_8", this->width() - 2 * kSideInset));
    const auto row = bar->addChild(make<HBox>(5, VAlign::Middle), kCentered);
    currency_ = row->addChild(getImageLoader({}, kCurrencySize, kCurrencySize));
    price_ = row->addChild(getLabel({}, "g_font1017_l"));
    price_->setName("price");
}

template <class Entry>
void MallItem<Entry>::ask(std::string question, const Purchase& purchase) {
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = std::move(question), .onYes = this->owned([this, purchase] {
                           this->bubble(ShopScreen::BUY, purchase);
                       })});
}

template <class Entry>
void MallItem<Entry>::showName(std::string name) {
    setLine(*name_, std::move(name));
}

template <class Entry>
void MallItem<Entry>::showPicture(const Ref<Control>& picture) {
    picture_->removeChildAll();
    if (picture) picture_->addChild(picture, kCentered);
}

template <class Entry>
void MallItem<Entry>::showPrice(std::string_view currencyIcon, int price) {
    currency_->setSource(currencyIcon);
    price_->setText(std::to_string(price));
}

template <class Entry>
void MallItem<Entry>::showLevelLimit(int limit) {
    showCondition(*level_, limit > 0 ? tr(kTextLevelLimit, limit) : "", role_->Level >= limit);
}

template <class Entry>
void MallItem<Entry>::showCondition(GLabel& line, std::string text, bool isMet) {
    setLine(line, std::move(text));
    line.setColor(isMet ? kColorMet : kColorUnmet);
}

template class MallItem<model::MallObj>;
template class MallItem<model::GiftObj>;

}  // namespace velmor::ui
