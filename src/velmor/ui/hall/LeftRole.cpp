/*
 * Builds the player panel from one role record and turns touches on its parts into bubbling
 * events, which are answered elsewhere. The constructor lays out the parts at offsets derived from
 * the portrait and the name box. Experience, level, VIP, honour and currencies are watched and
 * redraw themselves, while the name and the top-up award are read once, when the panel is built.
 * The stamina box differs from the other short cuts: it times its touch to tell a tap from a long
 * press.
 */
#include "velmor/ui/hall/LeftRole.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "core/text/Langage.h"
#include "core/utils/FromatNumber.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/HallEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/widget/EffectButton.h"
#include "velmor/ui/widget/HonourICON.h"
#include "velmor/ui/widget/LevelUI.h"
#include "velmor/ui/widget/RoleRoundThumb.h"
#include "velmor/ui/widget/RotationEffect.h"
#include "velmor/utils/TouchUtil.h"

namespace velmor::ui {
namespace {

using model::RoleObj;

constexpr int kTextStaminaReturns = 3599;
constexpr double kLongPressMilliseconds = 500;

constexpr double kPortraitSize = 100;
constexpr double kRowHeight = 37;
constexpr double kRowGap = 3;
constexpr Rect kNameBox{kPortraitSize - 50, 2, 210, kRowHeight};
// The rows stack below the name box: this one starts at 2 + 37 + 3 = 42, the honour row at 42 + 37
// + 3 = 82.
constexpr double kLevelRowTop = kNameBox.y + kNameBox.height + kRowGap;
constexpr double kHonourRowTop = kLevelRowTop + kRowHeight + kRowGap;
constexpr Rect kBarGrid{21, 20, 7, 2};

/// A small sign in a turning halo.
Ref<AnchorBox> createHaloIcon(std::string name, std::string_view sign) {
    const auto box = make<AnchorBox>(30, kRowHeight);
    box->setName(std::move(name));
    // The halo takes no touches itself, so the box is pressed by its sign and not by the turning
    // picture around it.
    box->addChild(make<RotationEffect>(getImage("honour_upgrade")), kCentered)->setTouchable(false);
    box->addChild(getImage(sign, 30, kRowHeight));
    return box;
}

// The 22 on the left leaves room for the round badge or frame that the rows place at the bar's
// left end. Both rows add it after the bar, so it is drawn over the bar's edge.
Ref<ProgressBar> addBar(AnchorBox& box, std::string name, std::string_view style, double width) {
    const auto bar = box.addChild(getProgressBar(style, width), {.left = 22, .verticalCenter = 0});
    bar->setName(std::move(name));
    bar->setHeight(28);
    return bar;
}

// Shows experience, level, double experience and VIP in one line. Each has its own watch, so a
// change redraws just the part concerned.
class LevelRow : public AnchorBox {
public:
    explicit LevelRow(const Ref<RoleObj>& role) : AnchorBox(0, kRowHeight), role_(role) {
        expBar_ = addBar(*this, "exp_bar", "progressBar_E", 77);
        showExp();
        watch(role->Exp, &LevelRow::showExp);

        const auto badge = addChild(make<LevelUI>(role->Level), {.left = 0, .verticalCenter = 0});
        watch(role->Level, [&badge = *badge](int level) { badge.setLevel(level); });

        const auto perks = addChild(make<HBox>(5, VAlign::Middle), {.left = 100, .verticalCenter = 0});
        perks->addChild(createDoubleExpMarker());
        perks->addChild(createVipPlate());
    }

private:
    // The bar spans the current level only, though Exp counts from the very start. With a
    // PlayerTotalExp of 1000 and a PlayerExp of 500 the range is 1000 to 1500, and an Exp of 1200
    // fills two fifths of it.
    void showExp() {
        // Without a level record the bar keeps the range it had, and only the value below is
        // updated.
        if (const auto& level = role_->ExpObj) {
            expBar_->setRange(level->PlayerTotalExp, level->PlayerTotalExp + level->PlayerExp);
        }
        expBar_->setValue(role_->Exp);
    }

    Ref<Control> createDoubleExpMarker() {
        const auto marker = createHaloIcon("icon_exp", "icon_doubleExp");
        // Sets the state at the start; the watch then hides the marker when the time has run down
        // to 0 and shows it again when time is added.
        marker->setVisible(role_->doubleExpLastTime > 0);
        watch(role_->doubleExpLastTime, [&marker = *marker](int seconds) { marker.setVisible(seconds > 0); });
        onTouchEnd(*marker, owned([this] { bubble(VIEW_ITEM_DETAIL, model::ItemID::DoubleExp); }));
        return marker;
    }

    Ref<Control> createVipPlate() {
        vipPlate_ = make<AnchorBox>();
        vipPlate_->addChild(getImage("bar_20"));
        vipLevel_ = vipPlate_->addChild(getImage("vip_0", 0, 0, "icon_vip"), kCentered);
        // showVip() writes to both vipPlate_ and vipLevel_, so it can run only after the two have
        // been made. The "vip_0" picture above is replaced here at once.
        showVip();
        watch(role_->vipObj, &LevelRow::showVip);
        onTouchEnd(*vipPlate_, owned([this] { bubble(HallEvent::VIP); }));
        return vipPlate_;
    }

    void showVip() {
        // A role without a VIP record counts as level 0, which hides the plate. The record itself
        // is tested first, since its BaseId cannot be read through null.
        const int level = role_->vipObj.get() ? role_->vipObj->BaseId : 0;
        vipLevel_->setTexture(getTexture("vip_" + std::to_string(level)));
        // The level pictures may differ in size, so the image is fitted again after each change of
        // texture.
        vipLevel_->readjustSize();
        vipPlate_->setVisible(level > 0);
    }

    Ref<RoleObj> role_;
    Ref<ProgressBar> expBar_;
    Ref<AnchorBox> vipPlate_;
    Ref<GImage> vipLevel_;
};

// Shows honour against what the next rank needs, and adds a sign to press once there is enough.
// The sign exists only while it is due, so an absent one takes no room in the row.
class HonourRow : public HBox {
public:
    explicit HonourRow(const Ref<RoleObj>& role) : HBox(5, VAlign::Middle), role_(role) {
        const auto gauge = addChild(make<AnchorBox>());
        bar_ = addBar(*gauge, "honour_bar", "progressBar_A", 92);
        const auto frame = gauge->addChild(make<AnchorBox>());
        frame->addChild(getImage("border_17"));
        rankIcon_ = frame->addChild(make<HonourICON>(36, 36), kCentered);

        refresh();
        watch(role->Honour->Num, &HonourRow::refresh);
        watch(role->Rank, &HonourRow::refresh);
    }

private:
    // Redraws everything at once, because the bar, the rank icon and the sign all depend on the
    // same two watched values, honour and rank.
    void refresh() {
        bar_->setRange(0, role_->UpgradeHonour);
        bar_->setValue(role_->Honour->Num);
        rankIcon_->setRoleObj(*role_);
        // A requirement of 0 never offers a rise, although any honour would meet it. With a
        // requirement of 100, the sign is shown from exactly 100 on and not at 99.
        showRankUp(role_->UpgradeHonour > 0 && role_->Honour->Num >= role_->UpgradeHonour);
    }

    void showRankUp(bool show) {
        // refresh() runs at each change of honour, so nothing is done when the sign is already as
        // wanted. Without this test a second sign would be added at the next gain, and the first
        // could no longer be removed.
        if (show == (rankUp_ != nullptr)) return;
        // The member is emptied in the same step, as its being null is what records that no sign
        // is shown.
        if (!show) return removeChild(*std::exchange(rankUp_, nullptr));
        rankUp_ = addChild(createHaloIcon("icon_honour", "icon_up"));
        onTouchEnd(*rankUp_, owned([this] { bubble(HallEvent::UPGRADE_RANK); }));
    }

    Ref<RoleObj> role_;
    Ref<ProgressBar> bar_;
    Ref<HonourICON> rankIcon_;
    Ref<Control> rankUp_;
};

/// Named after its icon.
class CurrencyBox : public AnchorBox {
public:
    using Format = std::string (*)(double count);

    CurrencyBox(const std::string& icon, double width, const model::ItemObj& item, Format format) : AnchorBox(width) {
        setName(icon);
        addChild(getScale9Image("bar_14", kBarGrid, width), {.verticalCenter = 0});
        // The label starts 30 in, beside the icon, and is narrower by as much: a box of 180 leaves
        // 150 for the figure.
        const auto label =
            addChild(getLabel(format(item.Num), "g_font1013_c", width - 30), {.left = 30, .verticalCenter = 0});
        // The format is a plain function pointer, copied into the callback, so it stays usable
        // after the constructor's arguments are gone.
        watch(item.Num, [&label = *label, format](double count) { label.setText(format(count)); });

        const auto frame = addChild(make<AnchorBox>());
        frame->addChild(getImage("border_17"));
        frame->addChild(getImage(icon), kCentered);
        frame->addChild(getImage("icon_+_1"), {.right = -4, .bottom = -2});
    }
};

std::string plainDigits(double count) {
    return Value(count).asText();
}

// The second figure is the configured one and no limit on the first: with a setting of 100, a
// count of 45 reads "45/100" and 130 reads "130/100".
std::string outOfFullStamina(double count) {
    return plainDigits(count) + "/" + std::to_string(Config::getGameConfig("InitStamina"));
}

}  // namespace

LeftRole::LeftRole(Ref<RoleObj> role) : role_(std::move(role)) {
    // The name box goes in before the portrait, because the two overlap: the box starts at 50 and
    // the portrait reaches to 100, so the later portrait covers the box's left end. The name is
    // set to the right for the same reason.
    addChild(createNameBox(), {.left = kNameBox.x, .top = kNameBox.y});
    addChild(createPortrait());
    addChild(make<LevelRow>(role_), {.left = kPortraitSize - 30, .top = kLevelRowTop});
    addChild(make<HonourRow>(role_), {.left = kPortraitSize / 2 - 24, .top = kHonourRowTop});
    addChild(createCurrencies(), {.left = kNameBox.x + kNameBox.width + 15, .top = 0});
    addChild(createTopupRow(), {.left = 5, .top = kPortraitSize + 40});
}

Ref<Control> LeftRole::createNameBox() const {
    const auto box = make<AnchorBox>(kNameBox.width, kNameBox.height);
    box->addChild(getScale9Image("bar_14", kBarGrid, kNameBox.width, kNameBox.height));
    // HTML is off because the name is free text: signs such as "<" must appear as they are and not
    // be read as markup.
    box->addChild(getTrueTypeLabel(role_->Name, "g_font1084_r", 170), {.right = 15, .verticalCenter = 0})
        ->setHtml(false);
    return box;
}

Ref<Control> LeftRole::createPortrait() {
    const auto portrait = make<RoleRoundThumb>(role_, kPortraitSize, kPortraitSize, kPortraitSize, kPortraitSize);
    portrait->setName("portrait");
    onTouchEnd(*portrait, owned([this] {
        bubble(SoundEvent::PlaySfx, {.name = "click", .sfx = Manager::uiLibrary().getSound("click")});
        // The role travels with the event, so the listener can open the figures without access to
        // this panel.
        bubble(SHOW_ROLE_INFO, role_);
    }));
    return portrait;
}

Ref<Control> LeftRole::createCurrencies() {
    const auto row = make<HBox>(10);
    const auto gold = row->addChild(make<CurrencyBox>("icon_gold", 180, *role_->Gold, FromatNumber::zh_cn));
    const auto money = row->addChild(make<CurrencyBox>("icon_money", 152, *role_->Money, plainDigits));
    const auto stamina = row->addChild(make<CurrencyBox>("icon_stamina", 152, *role_->Stamina, outOfFullStamina));
    onTouchEnd(*gold, owned([this] { bubble(HallEvent::MALL); }));
    onTouchEnd(*money, owned([this] { bubble(HallEvent::TOPUP); }));
    // Stamina listens to the raw touch, since the length of a press can be told only when both its
    // beginning and its end are seen.
    listen(*stamina, TOUCH, &LeftRole::onStaminaTouch);
    return row;
}

Ref<Control> LeftRole::createTopupRow() {
    const auto row = make<HBox>(15);
    row->addChild(getIconButton("topup_btn", {"icon_topup"}, owned([this] { bubble(HallEvent::TOPUP); })));
    // Tested only here and not watched, so the award button stays as it is until the panel is
    // built anew.
    if (role_->PayNum <= 0) {
        const auto award =
            getIconButton("topupAward_btn", {"icon_topupAward"}, owned([this] { bubble(HallEvent::TOPUP_AWARD); }));
        row->addChild(make<EffectButton>(award, true, award->width(), 70));
    }
    return row;
}

// Notes the time at the beginning of a touch and decides at its end; other phases change nothing.
// A press of 300 leads to the mall, as does one of exactly 500, while one of 800 raises the tip
// about how stamina returns.
void LeftRole::onStaminaTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) staminaPressTime_ = touch.time;
    if (touch.phase != TouchPhase::Ended) return;
    if (touch.time - staminaPressTime_ <= kLongPressMilliseconds) return bubble(HallEvent::MALL);

    const auto& rate = model::requireCoef("Restore_Stamina");
    raiseTip(*this, tr(kTextStaminaReturns, rate.Param1, rate.Param2));
}

}  // namespace velmor::ui
