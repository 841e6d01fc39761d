#pragma once

#include "velmor/ui/mall/item/MallItem.h"

namespace velmor::ui {

/// The tile of a pack, limited or not.
class GiftItem : public MallItem<model::GiftObj> {
public:
    using MallItem::MallItem;

private:
    void drawItem(const Ref<model::GiftObj>& pack) override;
    void confirm() override;
};

}  // namespace velmor::ui
