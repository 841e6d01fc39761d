#include "velmor/ui/mall/ShopScreen.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/widget/RoleBaseInfo.h"

namespace velmor::ui {
namespace {

constexpr int kTextTopUp = 3272;

}  // namespace

void ShopScreen::addShop(std::string_view title, const Ref<Control>& shop, const model::RoleObj& role, double gap) {
    const auto column = addChild(make<VBox>(gap, HAlign::Center), kCentered);
    column->addChild(getTitle(title));
    column->addChild(shop);
    column->addChild(createBottomBar(role));
    addChild(getCloseButton(owned(&GScreen::remove)), {.right = Config::PADDING_L + 10, .top = 10});
}

Ref<Control> ShopScreen::createBottomBar(const model::RoleObj& role) {
    using enum RoleBaseInfo::Kind;
    const auto bar = make<HBox>(15, VAlign::Middle, kShopWidth);
    bar->setHorizontalAlign(HAlign::Right);
    bar->addChild(make<RoleBaseInfo>(role, std::vector{GOLD, MONEY, HONOUR}));
    bar->addChild(getButton(tr(kTextTopUp), "topup_btn", owned([this] { bubble(TOPUP); }), ButtonTheme::buttonK));
    return bar;
}

}  // namespace velmor::ui
