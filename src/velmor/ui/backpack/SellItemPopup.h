#pragma once

#include "velmor/ui/backpack/ItemCountPopup.h"

namespace velmor::ui {

/// Asks how many of an item to sell.
class SellItemPopup : public ItemCountPopup {
public:
    SellItemPopup(Ref<model::ItemObj> item, Callback<int> onConfirm);

private:
    Ref<Control> createGoods() override;
    int most() const override;
    void showCount(int count) override;
};

}  // namespace velmor::ui
