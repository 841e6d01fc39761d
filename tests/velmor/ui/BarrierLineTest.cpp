#include "velmor/ui/barrier/BarrierLine.h"

#include "support/KitTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/BarrierObj.h"

namespace velmor::ui {
namespace {

using BarrierLineTest = KitTest;

TEST_F(BarrierLineTest, ALockedFrontierRefusesUntilThePlayerReachesItsLevel) {
    loadAssets({"sound/interface/hallMusic.mp3"});
    loadTables();
    const auto frontier = make<model::BarrierObj>();
    frontier->Index = 2;
    const auto line = stage->addChild(make<BarrierLine>());
    const int& chosen = count(*stage, BarrierLine::FLAG_CHOSEN);
    const int& tips = count(*stage, EventType<>{AlertEvent::OPERATING_TIPS.name});
    line->build(frontier);
    tap("flag_2");
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(chosen, 0);

    frontier->IsLock = false;
    tap("flag_2");
    tap("flag_2");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(std::ranges::count(shownTextures(*line), "barrier_new"), 1);
}

}  // namespace
}  // namespace velmor::ui
