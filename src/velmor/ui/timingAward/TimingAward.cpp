/*
 * Lists timed awards as rows, each with its gift, its description and a claim button. The rows are
 * built once from args_, so initData has to come before the content. After that only the buttons
 * change, each following the observable state of its own award. A tap merely bubbles the event;
 * the button changes when the award's state does.
 */
#include "velmor/ui/timingAward/TimingAward.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/GiftThumb.h"

namespace velmor::ui {
namespace {

constexpr int kTextClaim = 3137;

constexpr Size kRowSize{600, 100};

}  // namespace

TimingAward::TimingAward() : PagePopup(700, 390) {}

void TimingAward::initData(const TimingAwardArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_timingAward")});
}

void TimingAward::initContent() {
    content().setLayout(verticalLayout({.gap = 8, .horizontalAlign = HAlign::Center, .verticalAlign = VAlign::Middle}));
    for (const auto& award : args_.awards) addRow(*award);
}

void TimingAward::addRow(const model::TimingAwardObj& award) {
    const auto box = content().addChild(make<AnchorBox>(kRowSize.width, kRowSize.height));
    box->addChild(getScale9Image("item_bg", {39, 44, 1, 25}, kRowSize.width, kRowSize.height));

    const auto row = box->addChild(make<HBox>(15, VAlign::Middle), kCentered);
    // The award holds just the gift's key, so the gift itself is looked up in the table passed
    // with the arguments.
    row->addChild(make<GiftThumb>(model::lookUp(args_.gifts, award.Gift)));
    row->addChild(make<BitmapLabel>(tr(award.Desc), "g_font1081_l", 330));
    const auto button = row->addChild(
        getButton(tr(kTextClaim), "receive_btn", owned([this] { bubble(TIMING_AWARD); }), ButtonTheme::buttonB));

    // Only the YES state enables the button. The direct call applies the state the award has now,
    // and the watch applies later changes.
    const auto follow = [button](int state) { button->setEnabled(state == model::TimingAwardObj::YES); };
    follow(award.state);
    watch(award.state, follow);
}

}  // namespace velmor::ui
