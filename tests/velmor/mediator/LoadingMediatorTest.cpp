/*
 * Checks the busy popup that stands for network calls under way. Show and remove notices go
 * through the facade to the mediator, which keeps a count, while the tests look separately at the
 * popup layer. The two can disagree, because a change of screen clears the layer without ending
 * the calls.
 */
#include "velmor/mediator/loading/LoadingMediator.h"

#include "component/GScreen.h"
#include "platform/controls/PopUpManager.h"
#include "support/KitTest.h"
#include "velmor/GameLayer.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/loading/NetLoading.h"

namespace velmor {
namespace {

struct PlainScreen : GScreen {
    void initData(int) {}
};

constexpr MediatorName<int> kHome{"home"};

class LoadingMediatorTest : public KitTest {
protected:
    LoadingMediatorTest() {
        loadAssets({"sound/interface/hallMusic.mp3"});
        loadTables();
        PopUpManager::setRoot(root->popupLayer());
        hub<ScreenRegistry>().setRoot(*root);
        hub<ScreenRegistry>().add<MediatorOf<PlainScreen>>(kHome);
        facade.registerMediator(loading);
    }

    // Counts by type, so other children of the popup layer do not disturb the result.
    int shownPopups() const {
        return static_cast<int>(std::ranges::count_if(root->popupLayer()->children(), [](const auto& child) {
            return dynamic_cast<const ui::NetLoading*>(child.get()) != nullptr;
        }));
    }

    Ref<GameLayer> root = stage->addChild(make<GameLayer>());
    // Declared after root, whose layer it needs when it is built.
    Ref<LoadingMediator> loading = make<LoadingMediator>(MediatorEvent::LoadingMediator, root->uiLayer());
};

TEST_F(LoadingMediatorTest, CountsCallsAndShowsOnePopupWhileAnyIsUnderWay) {
    facade.send(NET_LOADING_SHOW_VIEW);
    facade.send(NET_LOADING_SHOW_VIEW);
    // The count goes 1, 2, 1 and the popup stays; the next removal brings it to 0 and takes the
    // popup off.
    facade.send(NET_LOADING_REMOVE_VIEW);
    EXPECT_EQ(shownPopups(), 1);
    facade.send(NET_LOADING_REMOVE_VIEW);
    EXPECT_EQ(shownPopups(), 0);

    // Surplus removals stop at 0. If the count fell to -3, the following show would only reach -2
    // and no popup would appear.
    for (int i = 0; i < 3; ++i) facade.send(NET_LOADING_REMOVE_VIEW);
    EXPECT_EQ(loading->busyCount(), 0);
    facade.send(NET_LOADING_SHOW_VIEW);
    EXPECT_EQ(shownPopups(), 1);
}

// A full screen takes every passing popup off, the busy one too; the calls it stood for may still be under way.
TEST_F(LoadingMediatorTest, AShowAfterAScreenChangeTookThePopupOffPutsUpANewOne) {
    facade.send(NET_LOADING_SHOW_VIEW);
    createMediator(kHome, 0);
    ASSERT_EQ(shownPopups(), 0);
    EXPECT_EQ(loading->busyCount(), 1);

    // The count is now 2 with nothing on screen before this call, so a show cannot rely on the
    // count alone to decide whether a popup is needed.
    facade.send(NET_LOADING_SHOW_VIEW);
    EXPECT_EQ(shownPopups(), 1);
    facade.send(NET_LOADING_REMOVE_VIEW);
    facade.send(NET_LOADING_REMOVE_VIEW);
    EXPECT_EQ(shownPopups(), 0);
    EXPECT_EQ(loading->busyCount(), 0);
}

}  // namespace
}  // namespace velmor
