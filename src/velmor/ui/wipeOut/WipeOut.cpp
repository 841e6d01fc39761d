/*
 * Shows a sweep as it runs and asks for its start and stop by bubbled events; it does not run the
 * sweep itself. `initData` comes first, because `initContent` reads the arguments to make the
 * buttons. Each reply then reaches `retSweep`, which adds a row and updates the counter from the
 * shared `wipeOutObj`. A non-null `rewards_` marks the content as built and not yet left, and
 * `leaveSweep` clears it to send a single stop on the way out.
 */
#include "velmor/ui/wipeOut/WipeOut.h"

#include <fmt/format.h>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/TBBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "platform/value/Number.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/widget/BaseThumb.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/ThumbGroupItem.h"

namespace velmor::ui {
namespace {

using model::SweepReward;

constexpr int kTextIntroduction = 3364;
constexpr int kTextRun = 3365;
constexpr int kTextRuns = 3366;
constexpr int kTextSweepTimes = 3367;
constexpr int kTextSweepAll = 3368;
constexpr int kTextStop = 3372;
constexpr int kTextFinished = 3373;

constexpr double kBodyHeight = 390;
constexpr Size kRowSize{520, 150};
constexpr Size kCounterSize{107, 36};
constexpr double kScrollDelayMilliseconds = 100;
constexpr double kScrollSeconds = 0.2;
constexpr char kStopName[] = "stop_btn";

class WipeOutAwardItem : public GListItem<SweepReward> {
public:
    WipeOutAwardItem() : GListItem(kRowSize.width, kRowSize.height) {
        const auto column = addChild(make<VBox>(4, HAlign::Center), kCentered);
        const auto strip = column->addChild(make<AnchorBox>(kStripSize.width, kStripSize.height));
        strip->addChild(getScale9Image("black_bg", {6, 4, 3, 1}, kStripSize.width, kStripSize.height))->setAlpha(0.2);
        title_ = strip->addChild(getLabel({}, kStyle), kCentered);

        const auto gains = column->addChild(make<HBox>(10, VAlign::Middle));
        gains->addChild(getImage("icon_exp"));
        exp_ = gains->addChild(getLabel({}, kStyle));
        gains->addChild(getImage("icon_gold"));
        gold_ = gains->addChild(getLabel({}, kStyle));

        const auto layout = horizontalLayout({.gap = 5, .horizontalAlign = HAlign::Center});
        tiles_ = column->addChild(getList<model::CountItem>(kStripSize.width, BaseThumb::kSize, layout));
        tiles_->setRowType<ThumbGroupItem>(BaseThumb::kSize, BaseThumb::kSize);
    }

private:
    static constexpr Size kStripSize{kRowSize.width - 10, 33};
    static constexpr std::string_view kStyle = "g_font1007_l";

    void drawItem(const Ref<SweepReward>& reward) override {
        title_->setText(tr(kTextRun, reward->index));
        exp_->setText("+" + numberText(reward->exp));
        gold_->setText("+" + numberText(reward->gold));
        // Replaces the whole list, so no tiles of an earlier reward remain.
        tiles_->setDataProvider(ThumbGroupItem::rowsOf(reward->awardList));
    }

    Ref<GLabel> title_;
    Ref<GLabel> exp_;
    Ref<GLabel> gold_;
    Ref<GList<model::CountItem>> tiles_;
};

}  // namespace

WipeOut::WipeOut() : PagePopup(788, 500) {}

void WipeOut::initData(const WipeOutArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_wipeOut")});
    // Clears the rows when a new sweep starts, so the list holds the runs of one sweep. The
    // content may not be built yet, hence the null check.
    watch(args_.wipeOutObj->isRun, [this](bool isRun) {
        if (isRun && rewards_) rewards_->setDataProvider({});
    });
}

void WipeOut::initContent() {
    PagePopup::initContent();
    const auto column = content().addChild(make<VBox>(5), kCentered);
    column->addChild(getLabel(tr(kTextIntroduction), "g_font1021_l"));
    const auto body = column->addChild(make<HBox>(10, 0, kBodyHeight));
    body->addChild(createRewardList());
    body->addChild(make<TBBox>(kBodyHeight, createCounter(), createButtons()));
}

Ref<Control> WipeOut::createRewardList() {
    constexpr double kWidth = 524;
    const auto box = make<AnchorBox>(kWidth, kBodyHeight);
    box->addChild(getScale9Image("scene_shadow_bg", {53, 38, 12, 8}, kWidth, kBodyHeight));
    rewards_ = box->addChild(
        getList<SweepReward>(kRowSize.width, 370, verticalLayout({.gap = 10, .verticalAlign = VAlign::Middle})),
        kCentered);
    rewards_->setRowType<WipeOutAwardItem>();
    return box;
}

Ref<Control> WipeOut::createCounter() {
    const auto column = make<VBox>(5, HAlign::Center);
    column->addChild(getLabel(captioned(kTextRuns), "g_font1021_l"));
    const auto box = column->addChild(make<AnchorBox>(kCounterSize.width, kCounterSize.height));
    box->addChild(getScale9Image("border_6", {20, 15, 3, 2}, kCounterSize.width, kCounterSize.height));
    count_ = box->addChild(getLabel("0/0", "g_font1006_l"), kCentered);
    return column;
}

Ref<Control> WipeOut::createButtons() {
    std::vector<Choice> choices;
    // A tower has no fixed batches of 5 and 10, only the button that asks for `maxCount` runs.
    if (!args_.isTower)
        choices = {{tr(kTextSweepTimes, 5), "wipe5_btn", 5}, {tr(kTextSweepTimes, 10), "wipe10_btn", 10}};
    choices.push_back({tr(kTextSweepAll), "wipe_btn", args_.maxCount});

    const auto column = make<VBox>(5);
    for (const Choice& choice : choices) {
        // The choice is captured by value because the vector is gone when the button is pressed;
        // `stop` needs it to restore the label and name.
        const auto toggle = [this, choice](GButton& button) {
            // The name doubles as the state: `start` sets it to `kStopName`, and `stop` puts the
            // old one back.
            if (button.name() == kStopName) return stop(button, choice);
            start(button, choice.count);
        };
        buttons_.push_back(column->addChild(getButton(choice.label, choice.name, owned(toggle), ButtonTheme::buttonB)));
    }
    return column;
}

void WipeOut::start(GButton& button, int count) {
    // Leaves only the pressed button enabled, so no second sweep can be asked for here until this
    // one is stopped.
    for (const auto& other : buttons_) other->setEnabled(other.get() == &button);
    button.setLabel(tr(kTextStop));
    button.setName(kStopName);
    bubble(START_WIPE_OUT, count);
}

void WipeOut::stop(GButton& button, const Choice& choice) {
    for (const auto& other : buttons_) other->setEnabled(true);
    button.setLabel(choice.label);
    button.setName(choice.name);
    bubble(STOP_WIPE_OUT);
}

void WipeOut::retSweep(SweepReward reward) {
    const model::WipeOutObj& state = *args_.wipeOutObj;
    // The last reply of a popup that was closed may arrive in the next one, which has not asked for it.
    if (!rewards_ || !state.isRun) return;
    // The row's title takes its run number from the shared count, so the count must already
    // include this run when the reply is handed over.
    reward.index = state.count;
    rewards_->addItem(make<SweepReward>(std::move(reward)));
    count_->setText(outOf(state.count.get(), state.maxCount.get()));
    // Waits 100 ms and then scrolls for 0.2 s to the row just added; the timer is set on the list
    // that it scrolls.
    rewards_->after(kScrollDelayMilliseconds, [list = rewards_.get()] { list->scrollToEnd(kScrollSeconds); });
    if (state.count.get() == state.maxCount.get()) raiseAlert(*this, {AlertEvent::WARNING_TIPS, tr(kTextFinished)});
}

void WipeOut::remove() {
    // Goes before the base call, so the stop is sent while the popup is still in place.
    leaveSweep();
    PagePopup::remove();
}

void WipeOut::onRemovedFromStage() {
    // Covers a popup taken off the stage without `remove`; after `remove` it does nothing.
    leaveSweep();
    PagePopup::onRemovedFromStage();
}

void WipeOut::leaveSweep() {
    // The exchange lets only the first call send the stop, which goes out even if no sweep was
    // started. From then on `retSweep` drops late replies.
    if (std::exchange(rewards_, nullptr)) bubble(STOP_WIPE_OUT);
}

}  // namespace velmor::ui
