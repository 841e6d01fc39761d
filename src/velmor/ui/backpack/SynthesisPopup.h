#pragma once

#include "velmor/ui/backpack/ItemCountPopup.h"

namespace velmor::ui {

/// Asks how many results to combine from an item.
class SynthesisPopup : public ItemCountPopup {
public:
    SynthesisPopup(Ref<model::ItemObj> item, Callback<int> onConfirm);

private:
    Ref<Control> createGoods() override;
    int most() const override;
    void showCount(int count) override;

    Ref<GLabel> consumedLine_;
    Ref<GLabel> resultLine_;
};

}  // namespace velmor::ui
