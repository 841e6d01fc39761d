#pragma once

#include "component/GLabel.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

class CountStepper;

/// A popup that asks how many: the goods, a count stepper, a line about gold and a button that confirms.
class ItemCountPopup : public PagePopup {
protected:
    struct Wording {
        std::string_view title;  ///< A texture.
        int buttonText;
        std::string buttonName;
    };

    /// `onConfirm` gets the number as it stands in the field, unless that is 0.
    ItemCountPopup(Ref<model::ItemObj> item, Wording wording, Callback<int> onConfirm);

    virtual Ref<Control> createGoods() = 0;
    virtual int most() const = 0;
    /// Rewrites the lines for another number.
    virtual void showCount(int count) = 0;

    const Ref<model::ItemObj>& item() const { return item_; }
    void setGoldLine(std::string text) { goldLine_->setText(std::move(text)); }

private:
    void initContent() override;
    void confirm();

    Ref<model::ItemObj> item_;
    Wording wording_;
    Callback<int> onConfirm_;
    Ref<CountStepper> stepper_;
    Ref<GLabel> goldLine_;
};

}  // namespace velmor::ui
