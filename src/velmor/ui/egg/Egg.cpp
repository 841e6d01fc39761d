/*
 * Lays out the egg page: a board with the egg picture framed by twenty prizes, and below it the
 * hammer count and the draw buttons. A press only bubbles LUCKY_EGG with the number of draws. The
 * outcome comes back through showAwardItem, which opens the animation as a popup of its own.
 * Prizes and hammers are both read from args_, so initData must run before the content is built.
 */
#include "velmor/ui/egg/Egg.h"

#include <fmt/format.h>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/ui/egg/EggAnimation.h"
#include "velmor/ui/widget/GiftThumb.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/LabelBG.h"

namespace velmor::ui {
namespace {

constexpr int kTextDraws = 3550;

constexpr Size kBoardSize{580, 423};
constexpr std::size_t kPrizesPerSide = 5;
constexpr double kPrizeGap = 5;

}  // namespace

void Egg::initData(const EggArgs& args) {
    args_ = args;
    // Forces exactly 20 places: missing gifts become null Refs, which show as empty frames, and
    // extra ones are dropped. Without this, withPrizes could read past the end of a short list.
    args_.prizes.resize(4 * kPrizesPerSide);
    setData({.title = getImage("title_str_egg")});
}

void Egg::initContent() {
    PagePopup::initContent();
    const auto column = content().addChild(make<VBox>(13, HAlign::Center), kCentered);
    column->addChild(createBoard());
    column->addChild(createActions());
}

// The prizes run left side, top, bottom, right side, not clockwise: places 0 to 4, 5 to 9, 10 to
// 14 and 15 to 19. The columns fill from the top and the rows from the left.
Ref<Control> Egg::createBoard() const {
    const auto board = make<AnchorBox>(kBoardSize.width, kBoardSize.height);
    board->addChild(getScale9Image("border_24", {71, 78, 4, 4}, kBoardSize.width, kBoardSize.height));
    const auto columns = board->addChild(make<HBox>(kPrizeGap, VAlign::Middle), kCentered);
    columns->addChild(withPrizes(make<VBox>(kPrizeGap), 0));
    const auto middle = columns->addChild(make<VBox>(10, HAlign::Center));
    middle->addChild(withPrizes(make<HBox>(kPrizeGap), kPrizesPerSide));
    middle->addChild(getImage("ebg"));
    middle->addChild(withPrizes(make<HBox>(kPrizeGap), 2 * kPrizesPerSide));
    columns->addChild(withPrizes(make<VBox>(kPrizeGap), 3 * kPrizesPerSide));
    return board;
}

// Needs `first` + 5 to be no more than the number of prizes, and returns the line it was given so
// that calls can be nested.
Ref<Control> Egg::withPrizes(const Ref<Control>& line, std::size_t first) const {
    for (std::size_t place = first; place < first + kPrizesPerSide; ++place) {
        line->addChild(make<GiftThumb>(args_.prizes[place]));
    }
    return line;
}

Ref<Control> Egg::createActions() {
    const auto row = make<HBox>(12, VAlign::Middle);
    // The hammers may be null, in which case the row holds just the draw buttons.
    if (args_.hammers) row->addChild(createHammerBlock());
    for (const int draws : {1, 5, 10}) {
        row->addChild(getButton(tr(kTextDraws, draws), fmt::format("c{}_btn", draws),
                                owned([this, draws] { bubble(LUCKY_EGG, draws); }), ButtonTheme::buttonB));
    }
    return row;
}

Ref<Control> Egg::createHammerBlock() {
    const auto block = make<HBox>(5, VAlign::Middle);
    block->addChild(make<ItemThumb>(args_.hammers, false, 60, 60));
    const auto lines = block->addChild(make<VBox>(5));
    lines->addChild(getLabel(tr(args_.hammers->ConfigObj->Name) + ":", "g_font1067_l"));
    const auto count = lines->addChild(make<LabelBG>(getScale9Image("border_6", {16, 16, 11, 10}, 80, 30),
                                                     "g_font1049_c", numberText(args_.hammers->Num)));
    count->setName("hammers");
    // Keeps the shown number in step with the item while the page stays open, for instance after a
    // draw uses hammers up.
    watch(args_.hammers->Num, [count](double held) { count->setStr(numberText(held)); });
    return block;
}

void Egg::showAwardItem(const std::vector<Ref<model::GiftObj>>& gifts) {
    make<EggAnimation>(gifts)->addPopUp();
}

}  // namespace velmor::ui
