#pragma once

#include "velmor/ui/mall/item/ShopItem.h"

namespace velmor::ui {

/// The tile of stamina, gold or slots.
class DiamondItem : public ShopItem {
public:
    using ShopItem::ShopItem;

private:
    void drawItem(const Ref<model::MallObj>& entry) override;
    void confirm() override;
    void showInfo();
};

}  // namespace velmor::ui
