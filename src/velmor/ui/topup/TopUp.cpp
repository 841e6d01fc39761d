/*
 * Sells packages through one or more payment methods. Showing a method asks its payer for the
 * packages, and the answer, which arrives as an event, fills the list. Choosing a package only
 * bubbles a purchase request with the method and the package; the payment itself is left to
 * whoever listens. With several methods the tabs decide which is shown, while a single one is
 * shown without tabs. The list has to exist before a method is shown, since an answer writes
 * straight into it.
 */
#include "velmor/ui/topup/TopUp.h"

#include "component/ComponentFactory.h"
#include "component/layout/LRBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/pay/IPayer.h"
#include "velmor/module/pay/PayObj.h"
#include "velmor/module/staticData/TopUpObj.h"
#include "velmor/ui/vip/VipInfo.h"

namespace velmor::ui {
namespace {

using model::TopUpObj;

constexpr Size kTileSize{156, 248};

// A package tile whose parts are made empty and filled on each draw.
class TopUpItem : public GListItem<TopUpObj> {
public:
    TopUpItem() : GListItem(kTileSize.width, kTileSize.height) {
        addChild(getScale9Image("item_bg", {39, 44, 1, 25}, kTileSize.width, kTileSize.height));
        const auto column = addChild(make<VBox>(7, HAlign::Center), kCentered);
        name_ = column->addChild(getLabel({}, "g_font1033_c", kTileSize.width));
        picture_ = column->addChild(getImageLoader());
        description_ = column->addChild(getLabel({}, "g_font1065_c", kTileSize.width));
        const auto band = column->addChild(make<AnchorBox>());
        band->addChild(getImage("bar_8", kTileSize.width));
        price_ = band->addChild(getLabel({}, "g_font1045_c"), kCentered);
    }

private:
    void drawItem(const Ref<TopUpObj>& package) override {
        name_->setText(tr(package->Name, package->Money));
        picture_->setSource(package->Img);
        // A Description of 0 means the package has none; the label then gets two spaces rather
        // than the previous package's text.
        description_->setText(package->Description != 0 ? tr(package->Description, package->Give) : "  ");
        price_->setText(tr(package->PriceType) + ":" + numberText(package->Price));
    }

    Ref<GLabel> name_;
    Ref<GImageLoader> picture_;
    Ref<GLabel> description_;
    Ref<GLabel> price_;
};

}  // namespace

void TopUp::initData(const TopUpArgs& args) {
    args_ = args;
    WindowData window{.title = getImage("title_str_topup")};
    if (args.methods.size() > 1) {
        // The row carries the method itself, and navTrigger has to cast it back to exactly this
        // Ref type.
        for (const auto& method : args.methods) window.navRows.push_back({tr(method->name), "pay_btn", method});
    }
    setData(std::move(window));
}

void TopUp::initContent() {
    const auto column = content().addChild(make<VBox>(10));
    column->addChild(createTopBar());
    column->addChild(createPackageList());
    PagePopup::initContent();  // last, as the first tab fills the list at once
    // A lone method got no tab in initData, so nothing else would request its packages. With no
    // methods at all the list stays empty.
    if (args_.methods.size() == 1) showMethod(args_.methods.front());
}

void TopUp::navTrigger(const NavRow& row) {
    showMethod(std::any_cast<Ref<model::PayObj>>(row.data));
}

Ref<Control> TopUp::createTopBar() {
    return make<LRBox>(content().width(), make<VipInfo>(10, args_.role, args_.levels),
                       getButton(tr(kTextVip), "vip_btn", owned(&TopUp::goToVip), ButtonTheme::buttonB));
}

Ref<Control> TopUp::createPackageList() {
    packages_ = getList<TopUpObj>(content().width(), kTileSize.height,
                                  horizontalLayout({.gap = 19, .verticalAlign = VAlign::Justify}));
    packages_->setVerticalScrollEnabled(false);
    packages_->setScrollBarVisible(false);
    packages_->setRowType<TopUpItem>();
    packages_->onSelect(owned(&TopUp::choosePackage));
    return packages_;
}

// Listening starts before the request, so that a payer answering within requestItemList is still
// heard. The first answer ends the subscription, so a payer's later item lists do not refill the
// list until a method is shown again.
void TopUp::showMethod(const Ref<model::PayObj>& method) {
    method_ = method;
    answer_.cancel();  // a late answer would put one method's packages under another's tab
    answer_ =
        listen(*method->payer, model::IPayer::EVENT_RESULT_ITEMLIST, [this](const model::Rows<TopUpObj>& packages) {
            answer_.cancel();
            packages_->setDataProvider(packages);
        });
    method->payer->requestItemList();
}

// Each choice asks for exactly one package.
void TopUp::choosePackage(const Ref<TopUpObj>& package) {
    bubble(TOPUP, {.payObj = method_, .topupObj = package, .count = 1});
    packages_->clearSelection();  // so that the same package can be chosen again
}

// The event is bubbled while the popup is still attached, since after remove it would have no
// parents left to pass through.
void TopUp::goToVip() {
    bubble(SHOW_VIP);
    remove();
}

}  // namespace velmor::ui
