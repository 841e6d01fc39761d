/*
 * Fills in the shared tab for decomposing: a row type that shows on a small plate what a card
 * yields, a box that ticks cards, and a button that bubbles DECP with the ticked Ids.
 */
#include "velmor/ui/cardList/Card_DECP.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/controls/Check.h"
#include "velmor/ui/cardList/CardChoice.h"
#include "velmor/ui/widget/CardListItem.h"
#include "velmor/ui/widget/QualityColorUtil.h"

namespace velmor::ui {
namespace {

constexpr Size kAwardPlateSize{126, 28};

class CardListDecpItem : public CardListItem {
public:
    CardListDecpItem(double w, double h) : CardListItem(w, h) {
        const auto plate = infoArea().addChild(make<AnchorBox>(kAwardPlateSize.width, kAwardPlateSize.height));
        plate->addChild(getScale9Image("black_bg", {6, 4, 3, 1}, kAwardPlateSize.width, kAwardPlateSize.height));
        award_ = plate->addChild(getLabel({}, "g_font1004_l"), kCentered);
    }

private:
    void drawItem(const Ref<model::CardObj>& card) override {
        CardListItem::drawItem(card);
        // An AwardItem of 0 has no name to look up, so the label is emptied.
        award_->setText(card->AwardItem != 0 ? tr(card->AwardItem) : "");
        award_->setColor(QualityColorUtil::getColor(card->ConfigObj->QualityColor));
    }

    Ref<GLabel> award_;
};

}  // namespace

Card_DECP::Card_DECP(const model::CardObjList& cards, double w, double h) : SpareCardsTab(cards, w, h) {
    list().setRowType<CardListDecpItem>(kRowSize.width, kRowSize.height);
    // Only the first six cards are searched, not the whole list: with matches at places 3 and 8,
    // just the one at 3 is ticked.
    bar().addChild(createAutoSelect(kMostChosen), {.left = 10, .verticalCenter = 0});
    bar().addChild(createConfirmButton(kTextDecompose, DECP), {.right = 10, .verticalCenter = 0});
}

}  // namespace velmor::ui
