/*
 * Shows one of two tabs in a popup and passes fresh card lists to it. The name of the selected
 * navigation button decides, through isSelling, which tab is built and which of the two lists it
 * gets. args_ keeps both lists, so a tab opened later starts from the latest ones.
 */
#include "velmor/ui/cardList/CardList.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/ui/cardList/Card_DECP.h"
#include "velmor/ui/cardList/Card_SELL.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextHelp = 3641;
constexpr char kSellTab[] = "sell_btn";

}  // namespace

CardList::CardList() : PagePopup(650, 526) {}

void CardList::initData(const CardListArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_card"),
             .navRows = {{tr(Card_SELL::kTextSell), kSellTab}, {tr(Card_DECP::kTextDecompose), "decp_btn"}},
             .chooseNavId = args.tab});
}

void CardList::initContent() {
    PagePopup::initContent();
    addChild(getHelpButton(kTextHelp));
}

bool CardList::isSelling() const {
    return selectedButtonName() == kSellTab;
}

// The former tab is removed and a new one built on each call, so ticks do not carry over.
void CardList::navTrigger(const NavRow& /*row*/) {
    removeContentAll();
    const Size size{content().width(), content().height()};
    if (isSelling()) {
        tab_ = make<Card_SELL>(args_.role, args_.cards.sellCardList, size.width, size.height);
    } else {
        tab_ = make<Card_DECP>(args_.cards.decpCardList, size.width, size.height);
    }
    content().addChild(tab_);
}

void CardList::updateCardList(const SpareCards& cards) {
    args_.cards = cards;
    // Before the first navTrigger there is no tab to update.
    if (tab_ && !tab_->isDisposed()) tab_->updateList(isSelling() ? cards.sellCardList : cards.decpCardList);
}

}  // namespace velmor::ui
