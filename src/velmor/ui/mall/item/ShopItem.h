#pragma once

#include "velmor/ui/mall/item/MallItem.h"

namespace velmor::ui {

/// The tile of a card for sale.
class ShopItem : public MallItem<model::MallObj> {
public:
    using MallItem::MallItem;

protected:
    void drawItem(const Ref<model::MallObj>& entry) override;
    void confirm() override;
};

}  // namespace velmor::ui
