/*
 * Shows the friends above two counters and a button, and turns taps into events for the host. The
 * counters draw on the role, the game configuration and the length of the list, so they are
 * rewritten together whenever new rows arrive or the watched gift count changes.
 */
#include "velmor/ui/friend/FriendList.h"

#include <fmt/format.h>

#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/friend/Friend.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextGive = 3210;
constexpr int kTextGiftsTaken = 3211;
constexpr int kTextNoFriends = 3399;
constexpr int kTextFriendCount = 3435;

constexpr double kBottomHeight = 88;
constexpr double kBarHeight = 72;
constexpr double kGiveWidth = 170;

// Marks the friends whose GiveStamina is not zero with a gift icon.
class FriendItem : public PlayerItem {
public:
    explicit FriendItem(double w)
        : PlayerItem(w, false),
          gift_(addChild(getImage("icon_+_2", 0, 0, "gift"), {.right = 20, .verticalCenter = 0})) {}

private:
    void drawItem(const Ref<model::FriendObj>& player) override {
        PlayerItem::drawItem(player);
        gift_->setVisible(player->GiveStamina != 0);
    }

    Ref<GImage> gift_;
};

}  // namespace

FriendList::FriendList(Ref<model::RoleObj> role, Size size)
    : AnchorBox(size.width, size.height), role_(std::move(role)) {
    friends_ = addChild(make<PlayerList>(size.width, size.height - kBottomHeight));
    // Two tiles leave 10 between them: at a width of 770 each is 380, and the pair takes 760.
    friends_->list().setRowType<FriendItem>(size.width / 2 - 5);
    friends_->list().onSelect(owned(&FriendList::viewFriend));
    // The bar takes 72 of the 88 kept free below the list, and the line lies 4 above the bar, at
    // 76.
    addChild(getScale9Image("line_1", {34, 0, 1, 4}, size.width), {.left = 0, .bottom = kBarHeight + 4});
    addBottomBar(size.width);
    // Needs both the list and the labels, so it follows their creation. Until show() brings rows,
    // the friend count reads 0.
    showCounters();
    // The new value is ignored because showCounters() reads the count from the role itself.
    watch(role_->dayObj->fiendGiveStaminaCount, [this](int) { showCounters(); });
}

void FriendList::addBottomBar(double w) {
    const auto bar = addChild(make<AnchorBox>(w, kBarHeight), {.left = 0, .bottom = 0});
    giftCounter_ = bar->addChild(getLabel({}, "g_font1021_l"), {.left = 14, .verticalCenter = 0});
    friendCounter_ = bar->addChild(getLabel({}, "g_font1021_l"), {.left = 260, .verticalCenter = 0});
    bar->addChild(
        getButton(tr(kTextGive), "give_btn", owned(&FriendList::giveStamina), ButtonTheme::buttonB, kGiveWidth),
        {.right = 6, .verticalCenter = 0});
}

void FriendList::show(const model::Rows<model::FriendObj>& friends) {
    friends_->setDataProvider(friends);
    showCounters();
}

void FriendList::showCounters() {
    giftCounter_->setText(captioned(
        kTextGiftsTaken, outOf(role_->dayObj->fiendGiveStaminaCount, Config::getGameConfig("GetStaminaNum"))));
    friendCounter_->setText(captioned(kTextFriendCount, outOf(friends_->list().size(), role_->FriendSize)));
}

void FriendList::viewFriend(const Ref<model::FriendObj>& chosen) {
    bubble(Friend::VIEW_FRIEND, chosen->Rid);
    // The selection serves only as a tap. Clearing it lets the same friend be chosen again.
    friends_->list().setSelectedIndex(-1);
}

void FriendList::giveStamina() {
    // Without friends the event would have no one to reach, so the player gets a tip instead.
    // Before the first reply the list is empty too, and the same tip appears.
    if (friends_->list().size() == 0) return raiseTip(*this, tr(kTextNoFriends));
    bubble(Friend::GIVE_STAMINA);
}

}  // namespace velmor::ui
