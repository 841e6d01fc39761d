/*
 * Runs the fight against the world boss, from its opening state to the end of its time. `initData`
 * comes first: it seeds the two countdowns and starts the periodic REFRESH. `initialize` then
 * shows either the final ranking or the full screen. The countdowns run locally, while changes to
 * the shared boss object arrive through `onBossChanged`. Attacks, inspiration and clearing the
 * cooldown leave as bubbled events, the last two only after the player has said yes.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBoss.h"

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "core/utils/TimeUtil.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "platform/value/Number.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/everyDayAc/worldBoss/CampBar.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossInfo.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossRankAward.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossRule.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextTimeLeft = 3186;
constexpr int kTextMoneyInspire = 3520;
constexpr int kTextGoldInspire = 3521;
constexpr int kTextStillCooling = 3530;
constexpr int kTextTimeIsUp = 3531;
constexpr int kTextAskMoneyInspire = 3532;
constexpr int kTextAskGoldInspire = 3533;
constexpr int kTextCleanCooldown = 3534;
constexpr int kTextAskCleanCooldown = 3535;
constexpr int kTextCooldown = 3536;
constexpr int kTextInspire = 3538;

constexpr int kTickMilliseconds = 1000;
constexpr Size kBossArea{597, 350};
constexpr double kBossFps = 10;
constexpr double kLowestAttackRow = 560;  // of the stage

// Callers check the result for null and then go on without a background or boss frames.
Ref<TextureAtlas> atlas() {
    return Manager::uiLibrary().getTextureAtlas("worldBoss");
}

/// Price, chance, step and cap, in that order.
model::CoefObj inspireRule(const std::string& currency) {
    // The currency is part of the key: "Money" reads "WorldBoss_MoneyInspire". The same word is
    // later sent with INSPIRE, so the two must stay in step.
    return model::requireCoef("WorldBoss_" + currency + "Inspire");
}

std::string percent(int number) {
    return std::to_string(number) + "%";
}

Ref<Control> createHealth(int current, int full) {
    const auto column = make<VBox>(2, HAlign::Center);
    column->addChild(getLabel(std::to_string(current) + "/" + std::to_string(full), "g_font1025_c", 200));
    const auto bar = column->addChild(getProgressBar("progressBar_C", 150));
    bar->setRange(0, full);
    bar->setValue(current);
    return column;
}

}  // namespace

void WorldBoss::initData(const WorldBossArgs& args) {
    args_ = args;
    cooldown_ = toInt(args.boss->cdTime);
    timeLeft_ = args.boss->lastTime;
    setData(atlas() ? atlas()->getTexture("background") : nullptr);
    // The interval goes unscaled to the same `every` that takes `kTickMilliseconds`, so the
    // coefficient is in milliseconds.
    every(model::requireCoef("WorldBoss_UpdateTime").Param1, [this] { bubble(REFRESH); });
}

void WorldBoss::initialize() {
    VelmorScreen::initialize();
    // For a fallen boss no labels, buttons, clocks or boss listener are created, so nothing on
    // that path may use them.
    if (args_.boss->bossCruHP <= 0) return showFinalRanking();

    // The content must exist before the clocks and the listener start, because their handlers
    // write to its labels and buttons.
    createContent();
    cooldownClock_ = every(kTickMilliseconds, &WorldBoss::tickCooldown);
    timeLeftClock_ = every(kTickMilliseconds, &WorldBoss::tickTimeLeft);
    listen(*args_.boss, PROPERTY_CHANGE, &WorldBoss::onBossChanged);
    // Reading the flag also clears it. A fallen boss returns earlier and leaves it set, so the
    // rules still appear with the first living one.
    if (std::exchange(SHOWRULE, false)) make<WorldBossRule>()->addPopUp();
}

void WorldBoss::showFinalRanking() {
    const auto popup = make<WorldBossRankAward>(args_.boss);
    // The screen has no content of its own here, so it goes away together with the popup.
    listen(*popup, REMOVED_FROM_STAGE, [this] { remove(); });
    popup->addPopUp();
}

void WorldBoss::createContent() {
    const auto row = addChild(make<HBox>(0, VAlign::Middle, 945), kCentered);
    const auto column = row->addChild(make<VBox>(10, HAlign::Center, kBossArea.width));
    column->addChild(createTitle());
    camps_ = column->addChild(make<CampBar>());
    column->addChild(createBossArea());
    column->addChild(createActions());
    info_ = row->addChild(make<WorldBossInfo>());
    info_->addChild(getCloseButton(owned(&GScreen::remove)), {.right = -6, .top = -18});

    // The first drawing comes after all parts are built: `showInspire` and `showClocks` need
    // labels and buttons that `createBossArea`, `createActions` and `createTitle` make.
    camps_->updateData(*args_.boss);
    info_->updateData(*args_.boss);
    showBoss();
    showInspire();
    showClocks();
}

Ref<Control> WorldBoss::createTitle() {
    const auto column = make<VBox>(0, HAlign::Center);
    column->addChild(getTitle("title_str_worldboss"));
    const auto band = column->addChild(make<AnchorBox>(226));
    band->addChild(getImage("bar_11", 226));
    timeLeftLabel_ = band->addChild(getLabel({}, "g_font1008_c"), kCentered);
    return column;
}

Ref<Control> WorldBoss::createBossArea() {
    bossArea_ = make<AnchorBox>(kBossArea.width, kBossArea.height);
    bossArea_->setName("boss");
    // The invisible quad gives touches a target across the whole area, as the boss clip itself is
    // not touchable.
    bossArea_->addChild(make<Quad>(kBossArea.width, kBossArea.height, 0))->setAlpha(0);
    listen(*bossArea_, TOUCH, &WorldBoss::onBossTouch);

    bossArea_->addChild(createHealth(args_.boss->bossCruHP, args_.boss->bossMaxHP),
                        {.horizontalCenter = 0, .bottom = 50});
    const auto bonus = bossArea_->addChild(make<HBox>(5, VAlign::Middle), {.right = 15, .bottom = 0});
    bonus->addChild(getImage("icon_attack"));
    inspireLabel_ = bonus->addChild(getLabel({}, "g_font1033_l"));
    return bossArea_;
}

Ref<Control> WorldBoss::createActions() {
    const auto column = make<VBox>(4, HAlign::Center);
    cooldownLabel_ = column->addChild(getLabel({}, "g_font1008_c"));
    const auto row = column->addChild(make<HBox>(20));
    const auto addButton = [&](int text, std::string name, ButtonHandler handler) {
        return row->addChild(getButton(tr(text), std::move(name), std::move(handler), ButtonTheme::buttonB));
    };
    moneyButton_ =
        addButton(kTextMoneyInspire, "money_gl_btn", owned([this] { askToInspire("Money", kTextAskMoneyInspire); }));
    cooldownButton_ = addButton(kTextCleanCooldown, "cd_btn", owned(&WorldBoss::askToCleanCooldown));
    goldButton_ =
        addButton(kTextGoldInspire, "gold_gl_btn", owned([this] { askToInspire("Gold", kTextAskGoldInspire); }));
    // The button is of use only during a cooldown; `tickCooldown` disables it when the cooldown
    // ends.
    cooldownButton_->setEnabled(cooldown_ > 0);
    return column;
}

/// Only a touch that is let go over the boss counts, and not down among the buttons.
void WorldBoss::onBossTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || touch.position.y >= kLowestAttackRow) return;
    // A touch can begin on the boss and end elsewhere, so its last position is tested in the
    // area's own coordinates.
    if (!Rect{0, 0, kBossArea.width, kBossArea.height}.contains(touch.locationIn(*bossArea_))) return;
    // During the cooldown a touch only raises a tip with the time that remains, and no ATTACK is
    // sent.
    if (cooldown_ > 0) {
        raiseTip(*this, tr(kTextStillCooling, TimeUtil::format(cooldown_)));
    } else {
        bubble(ATTACK, {.activityListObj = args_.event});
    }
}

// Puts the price, chance and step into the question. The handler keeps its own copy of `currency`,
// because the answer comes after this method has returned and the caller's string may be gone.
void WorldBoss::askToInspire(const std::string& currency, int question) {
    const auto rule = inspireRule(currency);
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(question, rule.Param1, percent(rule.Param2), percent(rule.Param3)),
                       .onYes = owned([this, currency] { bubble(INSPIRE, currency); })});
}

void WorldBoss::askToCleanCooldown() {
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextAskCleanCooldown, model::requireCoef("WorldBoss_CleanCD").Param1),
                       .onYes = owned([this] { bubble(CLEAN_CD); })});
}

// Recognises the changed field by its address within the boss. Any field other than the two named
// first redraws the camp bar, while the ranking panel is refilled only when a camp's damage
// changes.
void WorldBoss::onBossChanged(const PropertyChange& change) {
    const model::WorldBossObj& boss = *args_.boss;
    if (change.field == &boss.inspire) {
        showInspire();
    } else if (change.field == &boss.cdTime) {
        cooldown_ = toInt(boss.cdTime);
        // Going through the tick lets a cooldown that has been set to 0 end at once, with the
        // button disabled and the boss redrawn.
        tickCooldown();
    } else {
        camps_->updateData(boss);
        if (change.field == &boss.camp_1_harm || change.field == &boss.camp_2_harm) info_->updateData(boss);
    }
}

void WorldBoss::tickCooldown() {
    // Raising the value to at least one tick before subtracting keeps it from going below zero:
    // 2500 becomes 1500, and 400 becomes 0. The exact test for 0 below relies on this.
    cooldown_ = std::max(cooldown_, kTickMilliseconds) - kTickMilliseconds;
    if (cooldown_ == 0) {
        cooldownClock_.cancel();
        cooldownButton_->setEnabled(false);
        showBoss();
    }
    showClocks();
}

void WorldBoss::tickTimeLeft() {
    timeLeft_ -= kTickMilliseconds;
    if (timeLeft_ <= 0) {
        timeLeft_ = 0;
        // Cancelled before the alert, so that time runs out only once. From 1500 the ticks give
        // 500, then -500, which is shown as 0. Leaving the alert closes the screen.
        timeLeftClock_.cancel();
        raiseAlert(*this,
                   {.kind = AlertEvent::WARNING_TIPS, .text = tr(kTextTimeIsUp), .onLeave = owned(&GScreen::remove)});
    }
    showClocks();
}

void WorldBoss::showBoss() {
    // This runs again when a cooldown ends, so the earlier clip has to go first. On the first call
    // there is none.
    if (boss_) bossArea_->removeChild(*boss_);
    const std::string_view frames = cooldown_ > 0 ? "boss_2_" : "boss_1_";
    boss_ = make<MovieClip>(atlas() ? atlas()->getTextures(frames) : std::vector<TexturePtr>{}, kBossFps);
    boss_->setScale(2);
    boss_->setTouchable(false);
    // Index 0 puts the clip behind the health and the bonus, which were added before it.
    bossArea_->anchorChild(*bossArea_->addChildAt(boss_, 0), {.horizontalCenter = 0, .verticalCenter = -100});
}

void WorldBoss::showInspire() {
    const int inspire = args_.boss->inspire;
    inspireLabel_->setText(tr(kTextInspire, percent(inspire)));
    // Each currency has its own cap, so one button may close while the other stays open. A bonus
    // equal to the cap already disables it.
    moneyButton_->setEnabled(inspire < inspireRule("Money").Param4);
    goldButton_->setEnabled(inspire < inspireRule("Gold").Param4);
}

void WorldBoss::showClocks() {
    timeLeftLabel_->setText(captioned(kTextTimeLeft, TimeUtil::format(toInt(timeLeft_))));
    cooldownLabel_->setText(captioned(kTextCooldown, TimeUtil::format(cooldown_)));
}

}  // namespace velmor::ui
