/*
 * Shows a popup with a bar for the progress through a set of pulls and a button that asks for the
 * next one. initData has to store the role and the day before initContent runs, since the content
 * is built from them. The button bubbles ASK_GOLD and changes no count itself; when
 * supplicationCount changes, the watch calls showPulls, which updates the bar, its caption and the
 * button's label together.
 */
#include "velmor/ui/goldActivity/GoldActivity.h"

#include <fmt/format.h>

#include "component/ButtonTheme.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/RequireCoef.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor::ui {
namespace {

constexpr int kTextFree = 3316;
constexpr int kTextHelp = 3454;
constexpr int kTextVipPulls = 3620;

constexpr int kPullsInASet = 8;
constexpr Size kBarSize{260, 34};
constexpr double kCloseButtonShift = 10;

int coefficient(std::string_view key) {
    return model::requireCoef(key).Param1;
}

}  // namespace

GoldActivity::GoldActivity() : LevelPopup(627, 400) {}

void GoldActivity::initData(const GoldActivityArgs& args) {
    args_ = args;
    setData({});
}

Ref<DisplayObject> GoldActivity::getTitle() {
    return getImage("title_str_goldActivity");
}

void GoldActivity::initialize() {
    LevelPopup::initialize();
    // Shifts from the place the base class gave, so it has to follow LevelPopup::initialize; a
    // second run would shift the button again.
    closeButton()->setX(closeButton()->x() + kCloseButtonShift);
}

void GoldActivity::initContent() {
    const model::VipObj& vip = *args_.role->vipObj.get();
    const bool isVip = vip.BaseId > 0;

    const auto column = content().addChild(make<VBox>(isVip ? 10 : 15, HAlign::Center), kCentered);
    column->addChild(getImage("goldActivity_gold"));
    column->addChild(createProgress());
    if (isVip) {
        column->addChild(getLabel(tr(kTextVipPulls, fmt::format("VIP{}", vip.BaseId), vip.TreeNum), "g_font1007_l"));
    }
    pullButton_ = column->addChild(createPullButton());
    pullButton_->setMetrics({.gap = 3});  // in place of the theme's, which it got on reaching the stage

    const auto showHelp = [this] { bubble(VIEW_HELP_DETAIL, tr(kTextHelp)); };
    addChild(getIconButton("help_btn", {"icon_help", "icon_help_2"}, owned(showHelp)), {.right = 10, .bottom = 10});

    // Needs bar_, progress_ and pullButton_, so it comes after the column is built; the watch
    // repeats it for later counts.
    showPulls(args_.dayObj->supplicationCount);
    watch(args_.dayObj->supplicationCount, [this](int pulls) { showPulls(pulls); });
}

Ref<AnchorBox> GoldActivity::createProgress() {
    auto box = make<AnchorBox>(kBarSize.width, kBarSize.height);
    bar_ = box->addChild(getProgressBar());
    bar_->setSize(kBarSize.width, kBarSize.height);
    bar_->setRange(0, coefficient("GoldTree_Full"));
    bar_->setSkins(getScale9Image("progressBar_background", {11, 15, 3, 2}),
                   getScale9Image("progressBar_middle_5", {12, 4, 3, 25}, 10, kBarSize.height));
    box->addChild(getScale9Image("progressBar_front", {11, 13, 4, 6}, kBarSize.width), kCentered);
    progress_ = box->addChild(getLabel("", "g_font1071_l"), kCentered);
    return box;
}

Ref<GButton> GoldActivity::createPullButton() {
    // The label is empty here because showPulls writes it, as the free caption or a price.
    auto button = getButton("", "gold_btn", owned([this] { bubble(ASK_GOLD); }), ButtonTheme::buttonB);
    button->setIcon(getImage("icon_money"));
    return button;
}

void GoldActivity::showPulls(int pulls) {
    // Starts over with each set: 7 pulls give 7, 8 give 0 and 11 give 3.
    const int progress = pulls % kPullsInASet;
    bar_->setValue(progress);
    progress_->setText(outOf(progress, coefficient("GoldTree_Full")));

    // With 5 pulls made and a TreeNum of 2, the price is 4 times GoldTree_Money. It serves the
    // label alone, since ASK_GOLD carries no amount.
    const int price = (pulls + 1 - args_.role->vipObj->TreeNum) * coefficient("GoldTree_Money");
    pullButton_->setLabel(pulls < coefficient("GoldTree_Times") ? tr(kTextFree) : std::to_string(price));
}

}  // namespace velmor::ui
