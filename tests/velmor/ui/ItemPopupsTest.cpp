#include <gtest/gtest.h>

#include "support/OverlayTest.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/ui/backpack/SellItemPopup.h"

namespace velmor::ui {
namespace {

using ItemPopupsTest = OverlayTest;

TEST_F(ItemPopupsTest, TheSellPopupsColumnStandsInTheMiddleOfItsContent) {
    const auto hammers = facade.proxy<model::Backpack>().getItemObj(model::ItemID::LuckHammer);
    ASSERT_TRUE(hammers);
    const auto popup = make<SellItemPopup>(hammers, owner.owned([](int) {}));
    popup->addPopUp();
    loop.advance(500);

    // The goods, the stepper, the gold line and the button, in the popup's content area.
    const DisplayObjectContainer* column = find("sell_btn")->parent();
    expectCentredIn(*column, *column->parent());
}

}  // namespace
}  // namespace velmor::ui
