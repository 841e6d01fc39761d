/*
 * Lays the offer out over a picture: three amounts at fixed places, the other rewards as a row of
 * tiles, then the offer text and the buttons. initData builds all of it and needs the picture
 * loaded beforehand, since the popup takes its height from it. It adds its parts anew at each
 * call, so it is meant for one call per popup.
 */
#include "velmor/ui/alert/FirstTopup.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextDiamonds = 3310;
constexpr int kTextTopUp = 3625;
constexpr int kTextGold = 3652;
constexpr int kTextStamina = 3653;
constexpr int kTextOffer = 3657;

constexpr char kPicture[] = "firstTopupAward";
constexpr double kWidth = 733;

/// These three have their places in the picture.
bool isPictured(const model::CountItem& reward) {
    // A reward without an item is never pictured, so it goes on to the tiles.
    if (!reward.item) return false;
    const int id = reward.item->BaseId;
    return id == model::ItemID::Money || id == model::ItemID::Gold || id == model::ItemID::Stamina;
}

}  // namespace

FirstTopup::FirstTopup() : GPopup(kWidth) {}

void FirstTopup::initData(const Ref<model::GiftObj>& gift) {
    // The constructor knows just the width. The height is set before the parts below, several of
    // which are placed by their distance from the bottom.
    setHeight(addChild(getImage(kPicture))->height());
    addChild(getImage("title_str_firstAward"), {.left = 220, .top = 10});
    // The labels are 128 wide, so the three amounts cover 53 to 181, 227 to 355 and 400 to 528
    // without touching.
    addAmount(kTextDiamonds, gift->Money, 53);
    addAmount(kTextGold, gift->Gold, 227);
    addAmount(kTextStamina, gift->Stamina, 400);
    addGoods(*gift);
    addChild(getLabel(tr(kTextOffer), "g_font1033_c", kWidth), {.horizontalCenter = 0, .bottom = 90});
    addButtons();
}

void FirstTopup::addAmount(int text, int amount, double left) {
    addChild(getLabel(tr(text, amount), "g_font1087_c", 128, 37), {.left = left, .top = 230});
}

void FirstTopup::addGoods(const model::GiftObj& gift) {
    const auto row = addChild(make<HBox>(14), {.left = 75, .bottom = 155});
    for (const model::CountItem& reward : gift.itemList) {
        // The amounts above already show these, and a tile would show them twice.
        if (isPictured(reward)) continue;
        if (const auto tile = BaseThumb::createCountThumb(reward)) row->addChild(tile);
    }
}

void FirstTopup::addButtons() {
    addChild(getCloseButton(owned(&FirstTopup::remove)), {.right = -32, .top = 0});
    const auto topUp = [this] {
        // The event is sent while the popup is still in the display tree, which it climbs to reach
        // its listeners.
        bubble(GO_TO_TOPUP);
        remove();
    };
    addChild(getButton(tr(kTextTopUp), "topup_btn", owned(topUp), ButtonTheme::buttonK, 150),
             {.horizontalCenter = 0, .bottom = 10});
}

void FirstTopup::onRemovedFromStage() {
    GPopup::onRemovedFromStage();
    // Showing the offer again after this needs the picture loaded again.
    Manager::uiLibrary().removeTexture(kPicture);
}

}  // namespace velmor::ui
