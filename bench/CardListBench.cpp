// A frame of the scrolling card list with 2,000 cards must cost at most 1.2 times one with 50.

#include <benchmark/benchmark.h>

#include <cmath>

#include "SampleGame.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Characters.h"
#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "velmor/VelmorTheme.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/cardList/CardIntensify.h"

namespace {

using namespace velmor;

constexpr double kPixelsPerFrame = 23;
constexpr int kOpeningFrames = 30;
/// Both sizes show the same mix of cards.
constexpr int kDefinitionsUsed = 50;

// Queues the atlases and fonts, steps the loop until the library reports a progress of 1, and only
// then builds the theme from what was loaded. The caller keeps the returned theme for the whole
// run.
Ref<VelmorTheme> loadLook(Loop& loop) {
    const std::string assets = benchAssetsFolder() + "/";
    ILibrary& library = Manager::uiLibrary();
    for (const char* atlas : {"image/texture/base", "image/texture/text", "image/card/head/head"}) {
        library.enqueue(assets + atlas + ".atf");
        library.enqueue(assets + atlas + ".xml");
    }
    for (const char* file :
         {"image/texture/component.png", "image/texture/component.xml", "font/font_fzcy.fnt", "font/font_fzcy_0.png"}) {
        library.enqueue(assets + file);
    }
    bool isLoaded = false;
    // The callback writes to a local by reference, which holds because the wait below does not end
    // before it has reported 1.
    library.loadQueue(detached([&isLoaded](double done) { isLoaded = done == 1; }));
    while (!isLoaded) loop.step();

    fonts::loadDeviceFont(assets + "font/device.ttc");
    Manager::char_().setFormater(make<CSSer>(files::read(assets + "font.css").value()));
    auto theme = make<VelmorTheme>(library, Manager::char_().formater());
    theme->initialize(1136, 640, 1);
    return theme;
}

model::CardObjList makeCards(const model::Card& definitions, int count) {
    model::CardObjList cards;
    for (int i = 0; i < count; ++i) {
        // Evaluated from left to right, this picks every third definition, from index 0 to 147, so
        // the table needs at least 148 rows. Card 51 (i = 50) is back at index 0, as the first one
        // was.
        const int id = definitions.getCardList()[i % kDefinitionsUsed * 3]->BaseId;
        cards.push_back(definitions.createCardObj(std::to_string(i + 1), id, Value::list({id, i % 37 * 731})));
    }
    return cards;
}

// Depth first and in child order: the object itself, then its descendants. Gives null when there
// is no list among them.
List* listIn(DisplayObject& object) {
    if (auto* list = dynamic_cast<List*>(&object)) return list;
    if (const auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (List* list = listIn(*child)) return list;
        }
    }
    return nullptr;
}

/// The whole screen: scrolling, recycling, layout and the making of vertices. The GPU's share is the same for both.
void cardListScrolling(benchmark::State& state) {
    SampleGame game;
    const auto theme = loadLook(game.loop);
    const auto stage = make<Stage>();
    const auto screen = make<ui::CardIntensify>();
    screen->initData({game.facade.proxy<model::User>().playerRoleObj(),
                      makeCards(game.facade.proxy<model::Card>(), static_cast<int>(state.range(0)))});
    stage->addChild(screen);
    // These frames run before the list is looked up and its range is read, and none of them is
    // timed.
    for (int frame = 0; frame < kOpeningFrames; ++frame) game.loop.step();

    List& list = *listIn(*screen);
    const double range = list.maxScrollPosition().y;
    double travelled = 0;
    for ([[maybe_unused]] auto _ : state) {
        travelled += kPixelsPerFrame;
        // Folds the growing distance into a way down and back up. With a range of 1000, frame 66
        // has travelled 1518, which is 482 short of 2000, so the list stands at 482 on its way up.
        // The range must be above 0, as a remainder by 0 is not a number.
        list.scrollTo({0, std::abs(std::remainder(travelled, 2 * range))});
        game.loop.step();
        // A new list for each frame, so growing its storage is part of the time.
        DrawList frame;
        Painter painter(frame, {}, stage->localBounds());
        stage->paint(painter);
        // Nothing reads the vertices, and this keeps the compiler from dropping the work that made
        // them.
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(cardListScrolling)->Arg(50)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
