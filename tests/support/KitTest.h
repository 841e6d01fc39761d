#pragma once

#include "component/ComponentFactory.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"

namespace velmor {

class VelmorTheme;

/// The game with a stage, a screen layer, a popup layer and the sample pack's theme. Anything missing fails the test.
class KitTest : public GameTest {
protected:
    KitTest();
    ~KitTest() override;

    /// Into the UI library, by their paths in the sample pack.
    void loadAssets(std::initializer_list<const char*> files);

    /// The first visible object of that name on the stage, or null.
    DisplayObject* find(std::string_view name) const;
    /// Taps the middle of the object through real hit testing, with a frame before and after.
    void tap(const DisplayObject& object);
    void tap(std::string_view name);
    /// Moves a finger in ten frames and lifts it, after resting unless it is a flick.
    void drag(Point from, Point to, bool isFlick = false);

    /// Saves the stage as NAME.png in the folder that VELMOR_SHOTS names, if it is set.
    void shoot(const std::string& name);

    /// How often an event has been heard on `source` from now on.
    template <class Data>
    const int& count(EventDispatcher& source, EventType<Data> type) {
        const auto counter = make<int>(0);
        counters_.push_back(counter);
        owner.listen(source, type, [counter] { ++*counter; });
        return *counter;
    }

    Owner owner;
    Ref<Stage> stage = make<Stage>();
    Ref<ScreenNavigator> screens = stage->addChild(make<ScreenNavigator>());
    Ref<Sprite> popups = stage->addChild(make<Sprite>());

private:
    MissingLog missing_;
    Ref<VelmorTheme> theme_;
    std::vector<Ref<int>> counters_;
};

/// The names of the textures that show in an object, bottom to top.
std::vector<std::string> shownTextures(const DisplayObject& object);

/// Expects the middle of `child`'s bounds to be the middle of `area`, which holds it.
void expectCentredIn(const DisplayObject& child, const DisplayObject& area);

}  // namespace velmor
