/*
 * Builds a grid as a column of rows, opening a row whenever the last one is full.
 */
#include "component/layout/MBox.h"

#include <algorithm>

namespace velmor {

MBox::MBox(int perRow, double hGap, double vGap, double itemW, double itemH)
    : VBox(vGap, itemW > 0 ? itemW * perRow + (perRow - 1) * hGap : 0),
      perRow_(std::max(1, perRow)),
      hGap_(hGap),
      itemH_(itemH) {}

void MBox::appendChild(const Ref<DisplayObject>& item) {
    if (childs_.size() % perRow_ == 0) {
        row_ = make<HBox>(hGap_);
        // The base is named because an unqualified call would come back here and treat the row as
        // an item.
        VBox::appendChild(row_);
        const int rows = numChildren();
        if (itemH_ > 0) setHeight(itemH_ * rows + (rows - 1) * gap());
    }
    childs_.push_back(item);
    row_->addChild(item);
}

}  // namespace velmor
