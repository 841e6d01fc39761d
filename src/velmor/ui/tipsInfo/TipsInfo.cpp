/*
 * Floats changes in the role's numbers over the screen and hosts the notice banner. initData
 * watches five of the role's fields, and each change becomes a short-lived row through showFloat,
 * which showStamina also uses directly. A shared count of unfinished rows staggers them so that
 * changes arriving together appear one after another. Notices go to a single banner, which is
 * found by name and made again once it has removed itself.
 */
#include "velmor/ui/tipsInfo/TipsInfo.h"

#include <cmath>

#include "component/ComponentFactory.h"
#include "platform/tween/Tween.h"
#include "platform/value/Number.h"
#include "velmor/Config.h"
#include "velmor/module/chat/ChatObj.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/tipsInfo/NoticeContent.h"
#include "velmor/ui/widget/NumberHUi.h"

namespace velmor::ui {
namespace {

constexpr char kBannerName[] = "noticeContent";
constexpr Point kBannerPosition{318, 100};

constexpr double kDigitScale = 0.7;
constexpr double kFloatRise = 30;
constexpr double kFloatSeconds = 1;
constexpr double kSecondsBetweenFloats = 0.4;

// The sign is an image of its own, so the number is drawn from the absolute value: -25 gives an
// orange minus and then 25. Zero counts as a gain.
Ref<HBox> createFloat(std::string_view icon, std::int64_t amount) {
    const std::string digits = amount < 0 ? "number_orange_1_" : "number_green_2_";
    const auto row = make<HBox>(10, VAlign::Middle);
    row->setName("float");
    row->addChild(getImage(icon));
    row->addChild(getImage(digits + (amount < 0 ? "-" : "+")))->setScale(kDigitScale);
    row->addChild(make<NumberHUi>(digits, std::to_string(std::abs(amount)), 0, kDigitScale));
    return row;
}

}  // namespace

void TipsInfo::initData(const TipsInfoArgs& args) {
    setSize(Config::SWF_W, Config::SWF_H);
    // The overlay is as large as the whole screen, so it must not take touches meant for what lies
    // beneath.
    setTouchable(false);

    const model::RoleObj& role = *args.roleObj;
    floatChangesOf(role.Gold->Num, "icon_gold");
    floatChangesOf(role.Money->Num, "icon_money");
    floatChangesOf(role.Honour->Num, "icon_honour");
    floatChangesOf(role.Exp, "icon_exp");
    floatChangesOf(role.Combat, "combat_str");
}

template <class Number>
void TipsInfo::floatChangesOf(const Observable<Number>& field, std::string_view icon) {
    // Each value is truncated before subtracting, so the float matches the change in whole units:
    // from 10.6 to 12.1 it shows 2, not 1. The callback keeps only a view of the icon name, so the
    // name must outlive the watch, as a literal does.
    watch(field,
          [this, icon](double now, double before) { showFloat(icon, toInt(std::trunc(now) - std::trunc(before))); });
}

void TipsInfo::showStamina(double amount) {
    showFloat("icon_stamina", toInt(amount));
}

void TipsInfo::showFloat(std::string_view icon, std::int64_t amount) {
    HBox& row = *addChild(createFloat(icon, amount));
    // Centring comes before the tween is set up, because the target height is taken from the row's
    // centred position.
    centerWindow(row);
    row.setAlpha(0);
    Tween::to(row, kFloatSeconds)
        .y(row.y() - kFloatRise)
        .alpha(1)
        .ease(Ease::InOut)
        .delay(unfinishedFloats_ * kSecondsBetweenFloats)
        .onComplete(owned([this, &row] {
            removeChild(row);
            --unfinishedFloats_;
        }));
    ++unfinishedFloats_;
}

void TipsInfo::showNoticeContent(const model::ChatObj& chat) {
    // The cast is unchecked, so no child other than a banner may bear this name.
    auto banner = std::static_pointer_cast<NoticeContent>(childByName(kBannerName));
    if (!banner) {
        banner = make<NoticeContent>();
        banner->setName(kBannerName);
        banner->setPosition(kBannerPosition);
        addChild(banner);
    }
    banner->addContent(chat.content);
}

}  // namespace velmor::ui
