#include "velmor/ui/tower/TowerAwardPopup.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/GScrollContainer.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/widget/CardConfigThumb.h"
#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextDrops = 3455;
constexpr int kTextEnter = 3600;

constexpr double kTilesWidth = 319;  // four tiles; further ones scroll in

}  // namespace

TowerAwardPopup::TowerAwardPopup(std::vector<model::CountItem> drops)
    : SimplePopup(350, 250, {.isBorderRemove = false}), drops_(std::move(drops)) {}

Ref<DisplayObject> TowerAwardPopup::createBackground() {
    return getScale9Image("border_18", {16, 18, 10, 10});
}

void TowerAwardPopup::initContent() {
    content().addChild(getLabel(tr(kTextDrops) + ": ", "g_font1045_l"), {.left = 10, .top = 10});
    content().addChild(createTiles(), {.left = 10, .top = 40});
    content().addChild(getButton(tr(kTextEnter), "enter_btn", owned(&TowerAwardPopup::enterLevel), ButtonTheme::buttonB),
                       {.right = 5, .bottom = 10});
}

Ref<Control> TowerAwardPopup::createTiles() const {
    const auto window = getScrollContainer();
    window->setSize(kTilesWidth, BaseThumb::kSize);
    const auto row = window->group().addChild(make<HBox>(5));
    const auto addOnce = [&row](const std::string& name, const Ref<BaseThumb>& tile) {
        if (!row->childByName(name)) row->addChild(tile)->setName(name);
    };
    for (const auto& drop : drops_) {
        if (drop.card) addOnce("card_" + std::to_string(drop.card->BaseId), make<CardConfigThumb>(drop.card, false));
        if (drop.item) addOnce("item_" + std::to_string(drop.item->BaseId), make<ItemConfigThumb>(drop.item));
    }
    return window;
}

void TowerAwardPopup::enterLevel() {
    bubble(ENTER);
    remove();
}

}  // namespace velmor::ui
