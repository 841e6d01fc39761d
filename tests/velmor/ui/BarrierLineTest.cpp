/*
 * Checks the flags on a barrier map: which taps choose a stage or only raise a tip, and how many
 * flags a long list of stages gets. The first test builds the line alone from one stage, the
 * second goes through the whole screen.
 */
#include "velmor/ui/barrier/BarrierLine.h"

#include <fmt/format.h>

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/display/TextureAtlas.h"
#include "support/KitTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/BarrierObj.h"
#include "velmor/ui/barrier/Barrier.h"

namespace velmor::ui {
namespace {

using BarrierLineTest = KitTest;

TEST_F(BarrierLineTest, ALockedFrontierRefusesUntilThePlayerReachesItsLevel) {
    loadAssets({"sound/interface/hallMusic.mp3"});
    loadTables();
    const auto frontier = make<model::BarrierObj>();
    frontier->Index = 2;
    const auto line = stage->addChild(make<BarrierLine>());
    // Both tallies are live references, taken before the first tap so that it counts.
    const int& chosen = count(*stage, BarrierLine::FLAG_CHOSEN);
    const int& tips = count(*stage, EventType<>{AlertEvent::OPERATING_TIPS.name});
    line->build(frontier);
    tap("flag_2");
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(chosen, 0);

    // The stage is unlocked in place, without building the line again, and the next tap must see
    // it.
    frontier->IsLock = false;
    tap("flag_2");
    // Tapping the chosen flag again must not choose it twice, so the tally stays at 1.
    tap("flag_2");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(std::ranges::count(shownTextures(*line), "barrier_new"), 1);
}

TEST_F(BarrierLineTest, ATabOfMoreStagesThanFlagsEndsAtTheLastFlag) {
    loadAssets({"sound/interface/hallMusic.mp3", "image/bg/bg_1.xml", "image/bg/bg_1.atf"});
    loadTables();
    std::vector<std::string> names;  // the sample pack names only its own stages
    for (int index = 0; index <= BarrierLine::kLastFlag; ++index)
        names.push_back(fmt::format("barrier_name_{}", index));
    Manager::uiLibrary().addTextureAtlas("names",
                                         make<TextureAtlas>(Texture::fromFile(pictureFile(1, 1)), atlasFile(names)));
    BarrierArgs args;
    // Indices run up to kLastFlag + 3, so three stages are left without a flag. The names above
    // end at kLastFlag, as no later stage should ask for one.
    for (int index = 0; index < BarrierLine::kLastFlag + 4; ++index) {
        const auto level = make<model::LevelObj>();
        level->Count = 1;
        const auto passed = make<model::BarrierObj>();
        passed->Index = index;
        passed->IsPass = true;
        passed->IsLock = false;
        passed->LevelList = {level};
        args.normalStages.push_back(passed);
    }
    Barrier::forget();
    const auto screen = make<Barrier>();
    screen->initData(args);
    stage->addChild(screen);
    loop.step();

    EXPECT_TRUE(find("flag_" + std::to_string(BarrierLine::kLastFlag)));
    EXPECT_FALSE(find("flag_" + std::to_string(BarrierLine::kLastFlag + 1)));
}

}  // namespace
}  // namespace velmor::ui
