/*
 * Drives buttons, tabs, boxes, grids, popups and an image loader on a stage, mostly by simulated
 * touches, and checks the textures, positions and events that result. The fixture makes buttons
 * whose handler raises `handled`, so a test can tell a handled press from a sound or an event.
 * `count` hands out references that go on counting, which lets a test read them after later taps.
 */
#include <gmock/gmock.h>

#include "component/ComponentEvent.h"
#include "component/GButtonGroup.h"
#include "component/GPopup.h"
#include "component/GScrollText.h"
#include "component/layout/LRBox.h"
#include "component/layout/MBox.h"
#include "core/sound/SoundEvent.h"
#include "support/KitTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class ComponentTest : public KitTest {
protected:
    Ref<GButton> addButton(std::string_view style, double x = 0) {
        auto button = stage->addChild(getButton("Go", "go_btn", owner.owned([this] { ++handled; }), style));
        button->setPosition(x, 100);
        return button;
    }

    int handled = 0;
};

TEST_F(ComponentTest, EveryTapTriggersButTheClickPausesForAllButtons) {
    const int& sounds = count(*stage, SoundEvent::PlaySfx);
    const int& triggers = count(*stage, BUTTON_TRIGGER);
    const auto silent = addButton("buttonB");
    const auto first = addButton("buttonB", 200);
    const auto second = addButton("buttonB", 400);
    silent->setCloseSfx(true);

    tap(*silent);
    EXPECT_EQ(sounds, 0);
    tap(*first);
    tap(*second);
    EXPECT_EQ(sounds, 1);
    // `first` sounded, and `second` followed within the pause, which spans all buttons. After 500
    // ms the same button sounds, which makes 2 sounds for 4 triggers.
    loop.advance(500);
    tap(*second);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(triggers, 4);
    EXPECT_EQ(handled, 4);
}

TEST_F(ComponentTest, ATouchThatLeavesTheButtonOrIsCancelledTriggersNothing) {
    const auto button = addButton("buttonB");
    // The button starts at 0, 100, so this touch lands 60 by 30 inside it.
    stage->touchBegan({60, 130});
    loop.step();
    EXPECT_THAT(shownTextures(*button), ElementsAre("button_b_selected_btn"));
    stage->touchCancelled();
    drag({60, 130}, {400, 130});
    EXPECT_THAT(shownTextures(*button), ElementsAre("button_b_up_btn"));
    EXPECT_EQ(handled, 0);
}

TEST_F(ComponentTest, ADisabledLookStillTriggersAndAChosenTabDoesNot) {
    const auto refusing = addButton("buttonB");
    refusing->setDisabled(true);
    tap(*refusing);
    EXPECT_EQ(handled, 1);
    EXPECT_THAT(shownTextures(*refusing), ElementsAre("button_b_disabled_btn"));

    GButtonGroup tabs;
    tabs.setGroup({addButton("buttonG", 200), addButton("buttonG", 400)});
    tabs.clickButton(*tabs.group()[0]);
    tabs.clickButton(*tabs.group()[1]);
    // `refusing` is not in the group, so the index stays at 1.
    tabs.clickButton(*refusing);
    tap(*tabs.group()[1]);
    // Still 1 from the tap on `refusing`: neither `clickButton` nor a tap on the chosen tab runs a
    // handler.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(tabs.index(), 1);
    EXPECT_THAT(shownTextures(*tabs.group()[0]), ElementsAre("button_g_up_btn"));
    EXPECT_THAT(shownTextures(*tabs.group()[1]), ElementsAre("button_g_selected_btn"));

    tabs.reset();
    tap(*tabs.group()[1]);
    EXPECT_EQ(handled, 2);
}

TEST_F(ComponentTest, TheThemeGoesByExactClassAndStyleName) {
    // A class of its own, which misses the theme despite the right style name.
    struct OwnButton : GButton {};
    const auto own = make<OwnButton>();
    own->addStyleName("buttonB");
    stage->addChild(own);
    const auto unknown = addButton("buttonZ");
    const auto late = addButton("");
    // The name comes after the button has joined the stage, too late for the theme.
    late->addStyleName("buttonB");
    loop.step();
    EXPECT_THAT(shownTextures(*stage), ElementsAre());

    EXPECT_EQ(addButton("buttonB")->width(), 134);
    EXPECT_EQ(addButton("buttonE")->width(), getTexture("button_close_btn")->width());
}

TEST_F(ComponentTest, ABoxAlignsOnlyControlsWithoutAnchors) {
    const auto box = stage->addChild(make<AnchorBox>(400, 100, VAlign::Middle, HAlign::Right, 20, 10));
    const auto plain = box->addChild(make<GSpriteUI>(50, 20));
    const auto anchored = box->addChild(getImageLoader("icon_tick", 10, 10, {.left = 3}));
    const auto image = box->addChild(getImage("icon_tick"));
    loop.step();
    // Here x is 400 - 50 - 10 = 340 and y is (100 - 20) / 2 = 40.
    EXPECT_EQ(plain->position(), (Point{340, 40}));
    EXPECT_EQ(anchored->position(), (Point{3, 0}));
    EXPECT_EQ(image->position(), Point{});

    // Leaving the parent disposes the image even though the test still holds it.
    image->removeFromParent();
    EXPECT_TRUE(image->isDisposed());
}

TEST_F(ComponentTest, AGridGrowsByRows) {
    const auto grid = stage->addChild(make<MBox>(4, 6, 5, 250, 90));
    for (int i = 0; i < 5; ++i) grid->addChild(make<GSpriteUI>(250, 90));
    loop.step();
    // Four columns take 4 * 250 + 3 * 6 = 1018 and two rows 2 * 90 + 5 = 185; the fourth item
    // starts at 3 * 256 = 768.
    EXPECT_EQ(grid->bounds(), (Rect{0, 0, 1018, 185}));
    EXPECT_EQ(grid->childs()[3]->boundsIn(grid.get()), (Rect{768, 0, 250, 90}));
    EXPECT_EQ(grid->childs()[4]->boundsIn(grid.get()), (Rect{0, 95, 250, 90}));

    // Without item sizes the grid fits what it holds, rather than shrinking to its gaps and cutting its items off.
    const auto fitted = stage->addChild(make<MBox>(3, 10, 5));
    for (int i = 0; i < 4; ++i) fitted->addChild(make<GSpriteUI>(100, 40));
    loop.step();
    // The size is 3 * 100 + 2 * 10 = 320 by 2 * 40 + 5 = 85.
    EXPECT_EQ(fitted->bounds(), (Rect{0, 0, 320, 85}));
    EXPECT_EQ(fitted->childs()[3]->boundsIn(fitted.get()), (Rect{0, 45, 100, 40}));
}

TEST_F(ComponentTest, ABoxThatClosesItselfInAHandlerIsFreedWithAllItHeld) {
    std::vector<std::weak_ptr<DisplayObject>> parts;
    {
        // The scope drops the test's own references, so afterwards only the stage keeps the box
        // alive.
        const auto box = stage->addChild(make<VBox>());
        // The handler takes the box by plain reference: a counted one would let the box hold
        // itself through its button.
        const auto button =
            getButton("Close", "close_btn", box->owned([&box = *box] { box.removeFromParent(); }), "buttonB");
        const auto check = getCheck("check", "Auto");
        box->addChild(make<LRBox>(500, button, check, 8));
        parts = {box, button, check, box->addChild(getProgressBar("progressBar_A")), box->addChild(getLabel())};
    }
    tap("close_btn");
    for (const auto& part : parts) EXPECT_TRUE(part.expired());
}

TEST_F(ComponentTest, APopupBlocksWhatIsUnderItAndTakesItsOverlayAlong) {
    const int& removals = count(*stage, REMOVE_POPUP);
    const auto button = screens->addChild(getButton("Go", "go_btn", owner.owned([this] { ++handled; })));
    const auto text = screens->addChild(getScrollText("Long ago", "g_font1086_l", 200, 100));
    text->setX(300);
    const auto closed = make<GPopup>(200, 100);
    const auto wiped = make<GPopup>(200, 100);
    closed->addPopUp();
    wiped->addPopUp();
    tap(*button);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(closed->position(), (Point{468, 270}));
    EXPECT_FALSE(text->isVisible());

    closed->remove();
    // Neither a second `remove` nor one after `removeFromParent` sends the event, hence one
    // removal for two popups.
    closed->remove();
    wiped->removeFromParent();
    wiped->remove();
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(popups->numChildren(), 0);
    EXPECT_TRUE(text->isVisible());
}

TEST_F(ComponentTest, ALoaderShowsAFileOnceItHasLoaded) {
    const auto loader = stage->addChild(getImageLoader("file://" + sampleAssetsFolder() + "/font/font_number_0.png", 0,
                                                       0, {}, owner.owned([this] { ++handled; })));
    EXPECT_EQ(loader->width(), 0);
    // Loading takes an unknown number of frames, so the loop steps until the handler has run, 600
    // at most.
    for (int frame = 0; frame < 600 && handled == 0; ++frame) loop.step();
    EXPECT_EQ(handled, 1);
    EXPECT_GT(loader->width(), 0);
}

}  // namespace
}  // namespace velmor
