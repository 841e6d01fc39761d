/*
 * Asks for a number of one item and hands it to onConfirm when the button is pressed.
 */
#include "velmor/ui/backpack/ItemCountPopup.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/backpack/CountStepper.h"

namespace velmor::ui {

ItemCountPopup::ItemCountPopup(Ref<model::ItemObj> item, Wording wording, Callback<int> onConfirm)
    : PagePopup(500, 370), item_(std::move(item)), wording_(std::move(wording)), onConfirm_(std::move(onConfirm)) {
    // Reads the member, since the parameter has been moved from.
    setData({.title = getImage(wording_.title)});
}

void ItemCountPopup::initContent() {
    PagePopup::initContent();
    const auto column = content().addChild(make<VBox>(12, HAlign::Center), kCentered);
    column->addChild(createGoods());
    stepper_ = column->addChild(make<CountStepper>([this] { return most(); }, owned(&ItemCountPopup::showCount)));
    goldLine_ = column->addChild(getLabel({}, "g_font1035_l"));
    column->addChild(
        getButton(tr(wording_.buttonText), wording_.buttonName, owned(&ItemCountPopup::confirm), ButtonTheme::buttonB));
    // Comes last, when the column is complete, because it calls showCount at once for the starting
    // number.
    stepper_->normalise(1);
}

// An empty field or 0 confirms nothing, but the popup closes all the same.
void ItemCountPopup::confirm() {
    if (const int count = stepper_->number(); count > 0) onConfirm_(count);
    remove();
}

}  // namespace velmor::ui
