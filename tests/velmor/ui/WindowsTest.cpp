/*
 * Opens each kind of window in a stage of 1136 by 640 and checks its layout, its tabs and the ways
 * it can close. Opening and closing take time, so the cases advance the loop between steps and
 * also act in the middle of an animation. Tabbed records which tabs were triggered and how often
 * content was built, and the fixture counts the back routes reaching the stage.
 */
#include <gmock/gmock.h>

#include <functional>

#include "component/ComponentEvent.h"
#include "support/KitTest.h"
#include "support/OverlayTest.h"
#include "velmor/ui/base/PagePopup.h"
#include "velmor/ui/base/ScenePopup.h"
#include "velmor/ui/base/SimplePopup.h"
#include "velmor/ui/base/VelmorCircleMenu.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::ui {
namespace {

using testing::ElementsAre;

constexpr Topic<> kBackRoute{"back"};

/// Two tabs, the second chosen.
template <class Window>
class Tabbed : public Window {
public:
    // The this-> is needed because the base class is a template parameter, whose members are not
    // found by plain name.
    Tabbed(double w, double h) : Window(w, h) {
        this->setData({.navRows = {{"One", "one_btn"}, {"Two", "two_btn"}}, .chooseNavId = 1});
        this->setCloseData(kBackRoute);
    }

    std::vector<std::string> tabsShown;
    int contentBuilt = 0;

private:
    void initContent() override {
        Window::initContent();
        ++contentBuilt;
    }
    void navTrigger(const NavRow& row) override { tabsShown.push_back(row.name); }
};

/// Tabs of three lengths: one that fits, one a little wider than the room its frame leaves, one far wider.
class Labelled : public PagePopup {
public:
    Labelled() : PagePopup(650, 526) {
        setData({.navRows = {{"One", "one_btn"}, {"Decompose", "decompose_btn"}, {"Decompose them all", "all_btn"}}});
    }
};

class WindowsTest : public KitTest {
protected:
    // Bound while the fixture is built, so routes sent by any window a case opens are counted.
    const int& backRoutes = count(*stage, SEND_BACK_ROUTE);
};

TEST_F(WindowsTest, APagePopupZoomsInSwitchesTabsAndLeavesByItsBackRoute) {
    const auto popup = make<Tabbed<PagePopup>>(650, 526);
    popup->addPopUp();
    // A tap during the opening must not reach the tabs.
    tap("one_btn");
    EXPECT_THAT(popup->tabsShown, ElementsAre());
    loop.advance(250);
    // The width is 650 plus 122, and centring gives (1136 - 772) / 2 = 182 and (640 - 526) / 2 =
    // 57.
    EXPECT_EQ(popup->bounds(), (Rect{182, 57, 772, 526}));
    EXPECT_EQ(find("content")->bounds(), (Rect{172, 40, 550, 446}));

    const int& tutorialTriggers = count(*stage, BUTTON_TRIGGER);
    tap("two_btn");
    tap("one_btn");
    // The second tab is both chosen from the start and tapped, yet it is expected only once.
    EXPECT_THAT(popup->tabsShown, ElementsAre("two_btn", "one_btn"));
    EXPECT_EQ(tutorialTriggers, 0);

    tap("close_btn");
    // Asking twice must not send two routes, and the one route waits until the closing has run.
    popup->remove();
    EXPECT_EQ(backRoutes, 0);
    loop.advance(500);
    EXPECT_EQ(backRoutes, 1);
    EXPECT_EQ(popups->numChildren(), 0);
}

TEST_F(WindowsTest, ATabsLabelShrinksOnlyWhereTheFrameWouldHideIt) {
    constexpr double kInset = 10;
    constexpr double kFrameStart = 104;
    make<Labelled>()->addPopUp();
    loop.advance(500);
    for (const char* name : {"one_btn", "decompose_btn", "all_btn"}) {
        const DisplayObject& row = *find(name);
        // Measuring the text lays the label out, which a const label cannot.
        auto* label = const_cast<GLabel*>(findShown<GLabel>(row, [](const GLabel&) { return true; }));
        ASSERT_TRUE(label) << name;
        const double natural = label->textSize().width;
        EXPECT_DOUBLE_EQ(label->boundsIn(&row).x, kInset) << name;
        // The room is 104 - 10 = 94: a text of 60 keeps its size and ends at 70, while one of 120
        // is shrunk to end at 104. The left edge stays at 10 either way.
        EXPECT_NEAR(label->boundsIn(&row).right(), kInset + std::min(natural, kFrameStart - kInset), 0.01) << name;
    }
}

TEST_F(WindowsTest, AWindowClosedOrTakenAwayWhileOpeningBuildsNoContent) {
    const std::function<void(PagePopup&)> leaves[] = {
        [](PagePopup& popup) { popup.remove(); },
        [this](PagePopup&) { popups->removeChildren(); },
    };
    for (const auto& leave : leaves) {
        const auto popup = make<Tabbed<PagePopup>>(650, 526);
        popup->addPopUp();
        // This stops short of the end of the opening; the longer wait after leaving would let a
        // leftover animation build the content.
        loop.advance(150);
        leave(*popup);
        loop.advance(500);
        EXPECT_EQ(popup->contentBuilt, 0);
        EXPECT_TRUE(popup->isDisposed());
    }
}

TEST_F(WindowsTest, AScenePopupLaysOutItsWindow) {
    screens->showScreen("cards", make<Tabbed<ScenePopup>>(788, 502));
    loop.advance(300);
    EXPECT_EQ(find("window")->bounds(), (Rect{122, 69, 892, 502}));
    // The frame starts at 892 - 788 = 104, and the content keeps 40 from its sides and 12 from its
    // top and bottom: 104 + 40 = 144 and 788 - 80 = 708.
    EXPECT_EQ(find("content")->bounds(), (Rect{144, 12, 708, 478}));
    EXPECT_EQ(find("nav")->bounds(), (Rect{0, 45, 122, 462}));
    EXPECT_EQ(find("close_btn")->bounds().center(), (Point{867, 10}));
}

TEST_F(WindowsTest, AScreenReplacedWhileClosingLeavesItsSuccessorAlone) {
    const auto closing = make<Tabbed<ScenePopup>>(788, 502);
    screens->showScreen("cards", closing);
    closing->remove();
    screens->showScreen("hall", make<GScreen>());
    // The qualified call bypasses any override and runs the base removal on a screen that has
    // already been replaced, which must not take the hall away with it.
    closing->GScreen::remove();
    loop.advance(500);
    EXPECT_EQ(screens->activeScreenID(), "hall");
}

TEST_F(WindowsTest, ABackRouteMayOpenTheNextScreenWhileItsOwnIsLeaving) {
    owner.listen(*stage, SEND_BACK_ROUTE, [this] { screens->showScreen("hall", make<GScreen>()); });
    screens->showScreen("cards", make<Tabbed<ScenePopup>>(788, 502));
    loop.advance(300);
    tap("close_btn");
    loop.advance(300);
    EXPECT_EQ(backRoutes, 1);
    // The route's listener shows the hall while the old screen is still on its way out, so this
    // checks that the old one is gone and the new one was not removed in its place.
    EXPECT_THAT(screens->children(), ElementsAre(screens->activeScreen()));
    EXPECT_EQ(screens->activeScreen()->bounds(), (Rect{0, 0, 1136, 640}));

    screens->removeChildren();
    EXPECT_EQ(screens->activeScreenID(), "");
}

TEST_F(WindowsTest, ASimplePopupClosesOnAnOutsideTouchOnceItHasOpened) {
    const auto box = make<SimplePopup>();
    box->addPopUp();
    // This outside touch comes before the opening has ended and must be ignored, as must the later
    // tap on the box itself.
    stage->tap({10, 10});
    loop.advance(250);
    tap(*box);
    EXPECT_EQ(box->bounds(), (Rect{318, 220, 500, 200}));
    EXPECT_FALSE(box->isDisposed());
    // The start of an outside touch is enough; no release follows.
    stage->touchBegan({10, 10});
    EXPECT_TRUE(box->isDisposed());
}

TEST_F(WindowsTest, ABackgroundFillsTheScreensHeight) {
    struct Meadow : VelmorScreen {
        Meadow() { setData(Texture::fromColor(1024, 512, 0xFF00FF00)); }
    };
    screens->showScreen("meadow", make<Meadow>());
    loop.step();
    // The height sets the scale, 640 / 512 = 1.25, so the width becomes 1280 and centring puts the
    // left edge at (1136 - 1280) / 2 = -72.
    EXPECT_EQ(screens->activeScreen()->childAt(0)->bounds(), (Rect{-72, 0, 1280, 640}));
}

TEST_F(WindowsTest, ACircleMenuOutlastsAQuickOpeningTapAndClosesAtTheEndOfAnyLaterTouch) {
    std::vector<int> chosen;
    const ButtonHandler choose = owner.owned([&](GButton& button) { chosen.push_back(button.data<int>()); });
    const std::vector<CircleMenuItem> items{{"Use", "use_btn", choose, 1}, {"Sell", "sell_btn", choose, 2, false}};
    // The finger is down before the menu exists, as with a press that opens it. Releasing after
    // 300 ms closes the menu, but after 50 ms it stays for a second touch.
    const auto open = [&](double heldMs) {
        stage->touchBegan({500, 300});
        const auto menu = stage->addChild(make<VelmorCircleMenu>(items, Point{500, 300}));
        loop.advance(heldMs);
        stage->touchEnded({500, 300});
        return menu;
    };

    const auto longPressed = open(300);
    EXPECT_TRUE(longPressed->isDisposed());

    for (const char* name : {"sell_btn", "use_btn"}) {
        const auto menu = open(50);
        loop.advance(250);
        EXPECT_FALSE(menu->isDisposed());
        tap(name);
        EXPECT_TRUE(menu->isDisposed());
    }
    // The sell item was built with false as its last field: tapping it closes the menu without
    // calling the handler, so only the 1 of the use item is recorded.
    EXPECT_THAT(chosen, ElementsAre(1));
}

}  // namespace
}  // namespace velmor::ui
