#pragma once

#include "velmor/ui/widget/ItemConfigThumb.h"

namespace velmor::ui {

/// The tile of an owned stack. It follows the count, and is greyed while that is 0. Whoever hears its tap finds the
/// stack through the event's target.
class ItemThumb : public ItemConfigThumb {
public:
    explicit ItemThumb(Ref<model::ItemObj> item = nullptr, bool isShowNum = false, double w = kSize, double h = kSize);

    const Ref<model::ItemObj>& itemObj() const { return item_; }
    void setItemObj(Ref<model::ItemObj> item);

private:
    bool isGreyed() const override;
    void drawTile() override;
    Ref<BaseThumb> createDragItem() override;

    Ref<model::ItemObj> item_;
    bool isShowNum_;
    Subscription countWatch_;
    Ref<GLabel> count_;
};

}  // namespace velmor::ui
