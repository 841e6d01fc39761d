/*
 * Shows a stack through its definition's tile and watches its count, each change of which
 * invalidates the tile.
 */
#include "velmor/ui/widget/ItemThumb.h"

#include "velmor/module/item/ItemObj.h"

namespace velmor::ui {

ItemThumb::ItemThumb(Ref<model::ItemObj> item, bool isShowNum, double w, double h)
    : ItemConfigThumb(nullptr, w, h), isShowNum_(isShowNum), count_(addCountLabel()) {
    setItemObj(std::move(item));
}

void ItemThumb::setItemObj(Ref<model::ItemObj> item) {
    // With a null item no new watch replaces the old one, which would go on invalidating this tile
    // for the former stack.
    countWatch_.cancel();
    item_ = std::move(item);
    if (item_) countWatch_ = watch(item_->Num, [this] { invalidate(Dirty::Data); });
    setConfigItemObj(item_ ? item_->ConfigObj : nullptr);
}

bool ItemThumb::isGreyed() const {
    return item_ && item_->Num == 0;
}

void ItemThumb::drawTile() {
    ItemConfigThumb::drawTile();
    count_->setVisible(isShowNum_ && item_ && !isGreyed());
    count_->setText(count_->isVisible() ? countText(item_->Num) : "");
}

Ref<BaseThumb> ItemThumb::createDragItem() {
    // The copy takes the default for isShowNum, so it carries no number.
    return make<ItemThumb>(item_);
}

}  // namespace velmor::ui
