/*
 * Fills a scrolling row with one tile for each card or item drop. Each call to show replaces the
 * former tiles, returns to the start and decides anew whether the arrow is needed.
 */
#include "velmor/ui/widget/DropRow.h"

#include "component/ComponentFactory.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/ui/widget/CardConfigThumb.h"
#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {
namespace {

constexpr double kGap = 5;
constexpr int kTilesInSight = 4;
// Four tiles have three gaps between them, so the last gap is taken off again.
constexpr double kWidth = kTilesInSight * (BaseThumb::kSize + kGap) - kGap;

}  // namespace

DropRow::DropRow() : AnchorBox(kWidth, BaseThumb::kSize) {
    window_ = addChild(getScrollContainer());
    window_->setSize(kWidth, BaseThumb::kSize);
    tiles_ = window_->group().addChild(make<HBox>(kGap));
    arrow_ = addChild(getImage("drops_more"), {.right = -5, .verticalCenter = 0});
    arrow_->setTouchable(false);
    arrow_->setVisible(false);
}

void DropRow::show(const std::vector<model::CountItem>& drops) {
    tiles_->removeChildAll();
    for (const auto& drop : drops) {
        // An entry with both a card and an item is shown as the card.
        if (drop.card) {
            tiles_->addChild(make<CardConfigThumb>(drop.card, false))
                ->setName("card_" + std::to_string(drop.card->BaseId));
        } else if (drop.item) {
            tiles_->addChild(make<ItemConfigThumb>(drop.item))->setName("item_" + std::to_string(drop.item->BaseId));
        }
    }
    window_->scrollTo({0, 0});
    // Counts tiles, not entries: five drops with one empty make four tiles and no arrow.
    arrow_->setVisible(tiles_->numChildren() > kTilesInSight);
}

}  // namespace velmor::ui
