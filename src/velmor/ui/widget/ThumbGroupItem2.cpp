/*
 * Fills a row by switching between two tiles made once in the constructor, both hidden until a
 * reward is drawn.
 */
#include "velmor/ui/widget/ThumbGroupItem2.h"

#include "velmor/ui/widget/CardCountThumb.h"
#include "velmor/ui/widget/ItemCountThumb.h"

namespace velmor::ui {

ThumbGroupItem2::ThumbGroupItem2(double w, double h)
    : GListItem(w, h),
      card_(addChild(make<CardCountThumb>(nullptr, 0, false))),
      item_(addChild(make<ItemCountThumb>(nullptr, 0))) {
    card_->setVisible(false);
    item_->setVisible(false);
}

void ThumbGroupItem2::drawItem(const Ref<model::CountItem>& reward) {
    // An item takes precedence: a reward that has both an item and a card shows only the item.
    item_->setVisible(reward && reward->item);
    card_->setVisible(reward && !reward->item && reward->card);
    // By now both tiles are hidden.
    if (!reward) return;
    item_->setConfigItemObj(reward->item);
    item_->setCount(reward->num);
    card_->setConfigCardObj(reward->card);
    card_->setCount(reward->num);
}

}  // namespace velmor::ui
