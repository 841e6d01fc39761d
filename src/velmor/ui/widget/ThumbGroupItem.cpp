/*
 * Shows a reward by replacing the content of one fixed box with a newly made tile.
 */
#include "velmor/ui/widget/ThumbGroupItem.h"

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

ThumbGroupItem::ThumbGroupItem(double w, double h)
    : GListItem(w, h), thumbBox_(addChild(make<AnchorBox>(BaseThumb::kSize, BaseThumb::kSize))) {}

std::vector<Ref<model::CountItem>> ThumbGroupItem::rowsOf(const std::vector<model::CountItem>& rewards) {
    std::vector<Ref<model::CountItem>> rows;
    // Copies each reward, so the rows are records of their own, apart from the vector passed in.
    for (const auto& reward : rewards) rows.push_back(make<model::CountItem>(reward));
    return rows;
}

void ThumbGroupItem::drawItem(const Ref<model::CountItem>& reward) {
    thumbBox_->removeChildAll();
    // A null reward, or one without a tile, leaves the box empty.
    if (const auto thumb = reward ? BaseThumb::createCountThumb(*reward) : nullptr) {
        thumbBox_->addChild(thumb)->setName("thumb");
    }
}

}  // namespace velmor::ui
