/*
 * Builds a window with a sorted card list beside a detail panel, where selecting a row hands its
 * card to the panel. args_ holds the data for both: initData fills it, initContent draws from it
 * and updateCardList replaces its cards later. initData has to come first, since the count line
 * reads the role from args_.
 */
#include "velmor/ui/cardList/CardIntensify.h"

#include <algorithm>

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/cardList/CardListSortUtil.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/cardList/CardItemInfo.h"
#include "velmor/ui/widget/CardListAllItem.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextCardCount = 3422;
constexpr int kTextHelp = 3638;

constexpr double kColumnWidth = 530;
constexpr Size kListSize{510, 470};
constexpr Size kRowSize{250, 90};
constexpr double kRowPitch = 95;
constexpr int kCardsPerRow = 2;

}  // namespace

CardIntensify::CardIntensify() : ScenePopup(940, 559) {}

void CardIntensify::initData(const CardIntensifyArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_card")});
}

void CardIntensify::initContent() {
    ScenePopup::initContent();
    const auto row = content().addChild(make<HBox>(20, VAlign::Middle), {.left = -6, .verticalCenter = 4});
    row->setFirstGap(10);
    row->addChild(createListColumn());
    row->addChild(getVerticalDivider(kListSize.height));
    panel_ = row->addChild(make<CardItemInfo>());
    frone().addChild(getHelpButton(kTextHelp));

    // Sorting comes before selecting, because the opening index is looked up in the sorted order.
    // The panel must exist by now too, as the selection handler writes to it.
    showCards();
    selectOpeningCard();
}

Ref<Control> CardIntensify::createListColumn() {
    const auto column = make<VBox>(5, HAlign::Center, kColumnWidth);
    column->setPadding({.top = 14});
    list_ = column->addChild(
        make<VelmorList<model::CardObj>>(kListSize.width, kListSize.height, VelmorListOptions{.horizontalGap = 10}));
    list_->list().setRowType<CardListAllItem>(kRowSize.width, kRowSize.height);
    list_->list().onSelect(owned([this](const Ref<model::CardObj>& card) { panel_->setCardObj(card); }));
    count_ = column->addChild(getLabel({}, "g_font1007_l"));
    return column;
}

void CardIntensify::showCards() {
    args_.cards = model::CardListSortUtil::sort(std::move(args_.cards));
    list_->setDataProvider(args_.cards);
    count_->setText(tr(kTextCardCount) + ": " + std::to_string(args_.cards.size()) + "/" +
                    std::to_string(args_.role->BagSize));
}

void CardIntensify::selectOpeningCard() {
    const auto named = std::ranges::find_if(args_.cards, [this](const auto& card) { return card->Id == args_.cardId; });
    // A cardId that matches no card falls back to index 0.
    const int index = named == args_.cards.end() ? 0 : static_cast<int>(named - args_.cards.begin());
    list_->list().setSelectedIndex(index);

    // Index 9 is in row 4, whose top at 380 lies within the height of 470; index 10 opens row 5 at
    // 475, so the list scrolls to it.
    const int row = index / kCardsPerRow;
    if (row * kRowPitch > kListSize.height) list_->list().scrollToIndex(index);
}

void CardIntensify::updateCardList(const model::CardObjList& cards) {
    // Stored before the early return, so that a window still opening draws the new cards.
    args_.cards = cards;
    if (!list_ || list_->isDisposed()) return;  // the window is still opening, or already closing
    showCards();
    if (list_->list().indexOf(panel_->cardObj()) >= 0) return;
    // Emptied first, so that the lost card leaves the panel before another is selected.
    panel_->setCardObj(nullptr);
    list_->list().setSelectedIndex(0);
}

}  // namespace velmor::ui
