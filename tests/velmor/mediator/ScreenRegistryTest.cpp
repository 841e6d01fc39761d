/*
 * Opens and closes small views through the screen registry and checks which remain, what is
 * announced and which assets are freed. Screens live on the UI layer, popups on the popup layer
 * and overlays on the top layer, and the registry finds a view by its mediator's name. The fixture
 * writes lifecycle events to one list as "+name" and "-name", which most tests clear after their
 * setup so that only the step in question is recorded. Names have to be added, and the root set,
 * before a view is created.
 */
#include "velmor/mediator/ScreenRegistry.h"

#include <gmock/gmock.h>

#include "component/GPopup.h"
#include "component/GScreen.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/audio/Sound.h"
#include "platform/controls/PopUpManager.h"
#include "support/KitTest.h"
#include "velmor/GameLayer.h"
#include "velmor/GameManager.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor {
namespace {

using testing::ElementsAre;

struct PlainScreen : GScreen {
    void initData(int) {}
};

struct PlainPopup : GPopup {
    // A kept popup survives a change of screen, but not a removal by name or a wipe.
    void initData(bool isKept) { setMandatoryRemove(isKept); }
};

struct FramedPopup : ui::PagePopup {
    FramedPopup() : PagePopup(400, 300) {}
    void initData(int) {}
};

struct PlainOverlay : Sprite, IView {
    void initData(int) {}
    // Does nothing on purpose: the view never detaches itself, so when it leaves the top layer,
    // the code around it has done the work.
    void remove() override {}
};

constexpr MediatorName<int> kHome{"home"};
constexpr MediatorName<int> kShop{"shop"};
constexpr MediatorName<bool> kPopup{"popup"};
constexpr MediatorName<int> kWindow{"window"};
constexpr MediatorName<int> kOverlay{"overlay"};
constexpr Route<> kGoHome{"GO_HOME"};

class ScreenRegistryTest : public KitTest {
protected:
    ScreenRegistryTest() {
        PopUpManager::setRoot(root->popupLayer());
        shell.init(*root);
        registry.setRoot(*root);
        add<PlainScreen>(kHome);
        add<PlainScreen>(kShop);
        add<PlainPopup>(kPopup);
        add<FramedPopup>(kWindow);
        add<PlainOverlay>(kOverlay);
        hub<RouteTable>().addPublic(kGoHome, [] { createMediator(kHome, 0); });
    }

    template <class View, class Args>
    void add(MediatorName<Args> name, ScreenRegistry::Guard guard = nullptr) {
        registry.add<MediatorOf<View>>(name, guard);
        owner.listen(*stage, lifecycleOf(name), [this, name](Lifecycle step) {
            events.push_back((step == Lifecycle::create ? "+" : "-") + std::string(name.name));
        });
    }

    template <class View>
    static View& viewOf(const Ref<Mediator>& mediator) {
        // Casts to references, so a wrong View type throws instead of yielding a null pointer.
        return dynamic_cast<View&>(dynamic_cast<BaseMediator&>(*mediator).container());
    }

    // The qualified call asks AssetStore's own lookup, whatever the library class defines under
    // that name.
    static bool hasClickSound() { return Manager::uiLibrary().AssetStore::getSound("click") != nullptr; }

    Ref<GameLayer> root = stage->addChild(make<GameLayer>());
    GameManager shell;
    ScreenRegistry& registry = hub<ScreenRegistry>();
    std::vector<std::string> events;
};

TEST_F(ScreenRegistryTest, AScreenReplacesTheScreenAndThePopupsThatAreNotKept) {
    createMediator(kShop, 0, routeTo(kGoHome));
    createMediator(kPopup, false);
    const auto kept = createMediator(kPopup, true);
    createMediator(kWindow, 0);
    createMediator(kOverlay, 0);
    events.clear();

    createMediator(kShop, 0);
    // No "+home": a screen that is itself replaced does not take its back route. The overlay is
    // missing because a change of screen leaves the top layer alone.
    EXPECT_THAT(events, ElementsAre("-shop", "-popup", "-window", "+shop"));
    EXPECT_EQ(root->popupLayer()->numChildren(), 2);  // the kept popup on its veil
    // Two popups shared the name; once the other is gone, the name leads to the one that stayed.
    EXPECT_EQ(facade.retrieveMediator(kPopup), kept);
    EXPECT_EQ(root->topLayer()->numChildren(), 1);
}

TEST_F(ScreenRegistryTest, ABackRouteIsTakenOnClosingButNeverBeatsTheScreenAskedFor) {
    viewOf<GScreen>(createMediator(kShop, 0, routeTo(kGoHome))).remove();
    EXPECT_EQ(registry.activeScreen(), "home");
    EXPECT_FALSE(facade.retrieveMediator(kShop));

    createMediator(kWindow, 0, routeTo(kGoHome));
    events.clear();
    createMediator(kShop, 0);
    // Closing the window takes its back route, so home opens in passing and is closed again before
    // the shop settles. The order is left open, but the pairs have to balance and the shop has to
    // win.
    EXPECT_THAT(events, testing::UnorderedElementsAre("-home", "-window", "+home", "-home", "+shop"));
    EXPECT_EQ(registry.activeScreen(), "shop");
    EXPECT_EQ(root->uiLayer()->numChildren(), 1);
    EXPECT_EQ(root->popupLayer()->numChildren(), 0);
}

TEST_F(ScreenRegistryTest, ARequestThatBuildsNothingIsStillAnnounced) {
    constexpr MediatorName<int> kGuarded{"guarded"};
    // The guard allows building only while no screen is active, so the second request gets the
    // existing mediator back, yet listeners still hear a second create.
    add<PlainScreen>(kGuarded, [] { return hub<ScreenRegistry>().activeScreen().empty(); });
    const auto first = createMediator(kGuarded, 0);
    EXPECT_EQ(createMediator(kGuarded, 0), first);
    EXPECT_THAT(events, ElementsAre("+guarded", "+guarded"));

    // A name that was never added yields null and leaves the current screen in place.
    EXPECT_FALSE(createMediator(MediatorName<int>{"unknown"}, 0));
    EXPECT_EQ(registry.activeScreen(), "guarded");
}

TEST_F(ScreenRegistryTest, RemovalByNameTakesEveryKindOfViewAwayAtOnceAndIsAnnouncedOnce) {
    createMediator(kShop, 0);
    createMediator(kPopup, false);
    createMediator(kWindow, 0);
    createMediator(kOverlay, 0);
    events.clear();

    for (const char* name : {"overlay", "window", "popup", "shop", "shop"}) removeMediator(name);
    // Checked before time moves on, so the window has to go at once without waiting for its
    // closing zoom.
    EXPECT_EQ(root->uiLayer()->numChildren() + root->popupLayer()->numChildren() + root->topLayer()->numChildren(), 0);
    loop.advance(400);  // past the end of the window's closing zoom
    // The second "shop" finds nothing to remove and adds no event, and neither does the end of the
    // zoom.
    EXPECT_THAT(events, ElementsAre("-overlay", "-window", "-popup", "-shop"));
}

TEST_F(ScreenRegistryTest, TwoViewsOfOneNameCloseApartAndTheLastFreesTheirAssets) {
    hub<ReleaseTable>().add(kPopup, {.sounds = {"click"}});
    const auto lower = createMediator(kPopup, false);
    const auto upper = createMediator(kPopup, false);

    viewOf<GPopup>(lower).remove();
    EXPECT_EQ(facade.retrieveMediator(kPopup), upper);
    // The sound belongs to the name, not to one view, so it has to outlive the lower popup while
    // the upper one is open.
    EXPECT_TRUE(hasClickSound());

    viewOf<GPopup>(upper).remove();
    EXPECT_FALSE(facade.retrieveMediator(kPopup));
    EXPECT_FALSE(hasClickSound());
}

TEST_F(ScreenRegistryTest, AScreenOpenedOverItselfKeepsWhatWasLoadedForIt) {
    hub<ReleaseTable>().add(kShop, {.sounds = {"click"}});
    createMediator(kShop, 0);
    // The old shop closes as the new one opens. Freeing its assets at that moment would take the
    // click sound from the new screen.
    createMediator(kShop, 0);
    EXPECT_TRUE(hasClickSound());
    createMediator(kHome, 0);
    EXPECT_FALSE(hasClickSound());
}

TEST_F(ScreenRegistryTest, AWipeTakesNoBackRouteAndLeavesNothingBehind) {
    // Taken before any view opens, since the setup may have mediators of its own.
    const auto before = facade.mediators().size();
    createMediator(kShop, 0, routeTo(kGoHome));
    createMediator(kWindow, 0, routeTo(kGoHome));
    createMediator(kPopup, true);
    createMediator(kOverlay, 0);
    events.clear();

    shell.removeAllUI();
    // No "+home" although two views carry a back route, and the kept popup goes as well.
    EXPECT_THAT(events, ElementsAre("-shop", "-window", "-popup", "-overlay"));
    EXPECT_EQ(registry.activeScreen(), "");
    EXPECT_EQ(facade.mediators().size(), before);
}

}  // namespace
}  // namespace velmor
