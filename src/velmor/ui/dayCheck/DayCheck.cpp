/*
 * Lays out the daily claims: a row of five login chests, and below it a box for the VIP gift, or
 * an invitation to VIP, beside one for the wage. The claim buttons only bubble events and grant
 * nothing themselves. They watch counters in the role's dayObj instead, and a count other than 0
 * disables them. initData must come before initContent, which needs a role with its vipObj and
 * dayObj.
 */
#include "velmor/ui/dayCheck/DayCheck.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/gift/GiftObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/widget/BaseThumb.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/ThumbGroupItem.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

constexpr int kTextClaim = 3137;
constexpr int kTextIntroduction = 3583;
constexpr int kTextNoVip = 3585;
constexpr int kTextVipInvitation = 3586;
constexpr int kTextWage = 3587;
constexpr int kTextOpenVip = 3588;
constexpr int kTextVipGift = 3590;
constexpr int kTextWageTaken = 3591;
constexpr int kTextTakeVipGift = 3593;
constexpr int kTextWageAmount = 3594;
constexpr int kTextTakeWage = 3595;

constexpr int kChestCount = 5;
constexpr std::string_view kBoxFont = "g_font1085_l";

/// The chest of one day in a run of logins.
class DayCheckItem : public AnchorBox {
public:
    DayCheckItem(int day, int giftId, bool isToday, const Observable<int>& taken)
        : AnchorBox(150, 232), isLast_(day == kChestCount) {
        background_ = addChild(getImage("dayCheck_3"), kCentered);
        const auto column = addChild(make<VBox>(10, HAlign::Center), kCentered);
        column->addChild(getImage("title_str_day" + std::to_string(day)));
        treasure_ = column->addChild(getImageLoader());
        // Touching the chest only asks for the gift's details; the claim goes through the button.
        onTouchEnd(*treasure_, owned([this, giftId] { bubble(VIEW_GIFT_DETAIL, giftId); }));
        button_ = column->addChild(getButton(tr(kTextClaim), "loginAward_btn",
                                             owned([this] { bubble(DayCheck::LOGIN_AWARD); }), ButtonTheme::buttonB));

        // A chest that is not today's stays shut whatever the counter says, so earlier and later
        // days look the same.
        const auto follow = [this, isToday](int count) { show(isToday && count == 0); };
        // The treasure has no picture until this first call, so the state is set by hand and not
        // left to the next change of the counter.
        follow(taken);
        watch(taken, follow);
    }

private:
    void show(bool isOpen) {
        background_->setTexture(getTexture(isOpen ? "dayCheck_1" : "dayCheck_3"));
        // The last day has its own pair of chest pictures; the background is shared by all days.
        if (isLast_) {
            treasure_->setSource(isOpen ? "icon_treasure_3" : "icon_treasure_4");
        } else {
            treasure_->setSource(isOpen ? "icon_treasure_1" : "icon_treasure_2");
        }
        button_->setEnabled(isOpen);
    }

    bool isLast_;
    Ref<GImage> background_;
    Ref<GImageLoader> treasure_;
    Ref<GButton> button_;
};

Ref<AnchorBox> createBox(std::string heading, Ref<DisplayObject> middle, Ref<GButton> button) {
    constexpr Size kSize{383, 190};
    auto box = make<AnchorBox>(kSize.width, kSize.height);
    box->addChild(getScale9Image("border_24", {71, 78, 4, 4}, kSize.width, kSize.height));
    box->addChild(getLabel(std::move(heading), kBoxFont), {.left = 13, .top = 13});
    // Raised 20 above the centre to leave room for the button in the bottom corner.
    box->addChild(std::move(middle), {.horizontalCenter = 0, .verticalCenter = -20});
    box->addChild(std::move(button), {.right = 8, .bottom = 8});
    return box;
}

/// Enabled until the day's counter says that the award has been taken.
Ref<GButton> createClaimButton(int textId, std::string name, EventType<> event, const Observable<int>& taken) {
    auto button = getButton(tr(textId), std::move(name), {}, ButtonTheme::buttonB);
    // Attached after creation because the handler belongs to the button and bubbles the event from
    // it, up through the box to the popup.
    button->onTrigger(button->owned([event](GButton& self) { self.bubble(event); }));
    button->setEnabled(taken == 0);
    // A plain pointer is enough, as the watch is the button's own; a Ref captured here could make
    // the button keep itself alive.
    button->watch(taken, [self = button.get()](int count) { self->setEnabled(count == 0); });
    return button;
}

}  // namespace

DayCheck::DayCheck() : PagePopup(865, 556) {}

void DayCheck::initData(const DayCheckArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_dyacheck")});
}

void DayCheck::initContent() {
    content().setLayout(
        verticalLayout({.gap = 10, .horizontalAlign = HAlign::Center, .verticalAlign = VAlign::Middle}));
    content().addChild(make<BitmapLabel>(tr(kTextIntroduction), "g_font1020_l", 700, 8));
    addChests();

    const auto boxes = content().addChild(make<HBox>(5));
    const int vipLevel = args_.role->vipObj->BaseId;
    // Level 0 means no VIP, and such a player gets the invitation in place of the gift.
    boxes->addChild(vipLevel > 0 ? createVipBox(vipLevel) : createVipInvitation());
    boxes->addChild(createWageBox());
}

void DayCheck::addChests() {
    const auto& gifts = model::requireCoef("Login_Gift");
    const int giftIds[kChestCount] = {gifts.Param1, gifts.Param2, gifts.Param3, gifts.Param4, gifts.Param5};
    // A run longer than five days stays on the last chest: 8 logins give min(8, 5) = 5, while 3
    // give the third chest. A run of 0 matches no day, so no chest opens.
    const int today = std::min(args_.role->ContinuationLogin.get(), kChestCount);

    const auto row = content().addChild(make<HBox>(5));
    for (int day = 1; day <= kChestCount; ++day) {
        // Days count from 1 and the gift array from 0. All the chests watch the same counter, but
        // only the one for today acts on it.
        const auto chest = make<DayCheckItem>(day, giftIds[day - 1], day == today, args_.role->dayObj->dayCheckGift);
        row->addChild(chest)->setName("chest_" + std::to_string(day));
    }
}

Ref<AnchorBox> DayCheck::createVipInvitation() {
    return createBox(tr(kTextNoVip), getLabel(tr(kTextVipInvitation), kBoxFont),
                     getButton(tr(kTextOpenVip), "openVip_btn", owned(&DayCheck::openVip), ButtonTheme::buttonB));
}

Ref<AnchorBox> DayCheck::createVipBox(int level) {
    const auto tiles = getList<model::CountItem>(363, BaseThumb::kSize, horizontalLayout({.gap = 5}));
    tiles->setRowType<ThumbGroupItem>(BaseThumb::kSize, BaseThumb::kSize);
    // The level is used directly as an index, so the list must also have a row for level 0: level
    // 3 reads the fourth row. A level past the end, or a row without a gift, leaves the tile list
    // empty.
    const auto gift = level < std::ssize(args_.vipList) ? args_.vipList[level]->DayGiftObj : nullptr;
    if (gift) tiles->setDataProvider(ThumbGroupItem::rowsOf(gift->itemList));

    return createBox(tr(kTextVipGift, "VIP " + std::to_string(level)), tiles,
                     createClaimButton(kTextTakeVipGift, "vipGet_btn", VIP_GET, args_.role->dayObj->dayVipGift));
}

Ref<AnchorBox> DayCheck::createWageBox() {
    // Held by reference so that the button watches the counter in dayObj itself and not a copy,
    // which would never change.
    const Observable<int>& taken = args_.role->dayObj->getSalaryCount;
    const std::string text = taken == 0 ? tr(kTextWageAmount, args_.role->RankWage) : tr(kTextWageTaken);
    return createBox(tr(kTextWage) + ":", getLabel(text, kBoxFont),
                     createClaimButton(kTextTakeWage, "wageGet_btn", WAGE_GET, taken));
}

void DayCheck::openVip() {
    // Sent before the popup is removed, while it still has ancestors to carry the event.
    bubble(OPEN_VIP);
    remove();
}

}  // namespace velmor::ui
