/*
 * Fills the register screen with one name per list and the six starter cards, shows it for one
 * frame, then measures the row that holds its register button.
 */
#include "velmor/ui/register/Register_Role.h"

#include "support/KitTest.h"
#include "velmor/module/card/Card.h"

namespace velmor::ui {
namespace {

class RegisterRoleTest : public KitTest {
protected:
    RegisterRoleTest() {
        loadAssets({"image/texture/register.atf", "image/texture/register.xml", "image/bg/bg_6.atf",
                    "image/bg/bg_6.xml", "sound/interface/hallMusic.mp3"});
        loadTables();
    }
};

TEST_F(RegisterRoleTest, TheNameRowStandsCentredOnTheBottomEdge) {
    RegisterRoleArgs args{.nickNameList = {.surname = {"Lark"}, .manName = {"Robin"}, .womanName = {"Willa"}}};
    const int starters[kStarterCount] = {10404, 10904, 10554, 10204, 10704, 10964};
    for (std::size_t i = 0; i < kStarterCount; ++i) {
        args.cards[i] = facade.proxy<model::Card>().getCardConfigObj(starters[i]);
    }
    const auto screen = make<Register_Role>();
    screen->initData(args);
    screens->showScreen("register", screen);
    loop.step();

    // The row is reached as the button's parent, so wrapping the button in another container
    // changes what is measured here. 568 is half of 1136.
    const Rect row = find("register_btn")->parent()->boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(row.bottom(), 640);
    EXPECT_DOUBLE_EQ(row.center().x, 568);
}

}  // namespace
}  // namespace velmor::ui
