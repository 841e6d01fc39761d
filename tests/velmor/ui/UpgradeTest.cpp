/*
 * Raises the upgrade overlay through its mediator for level and rank promotions and reads back
 * what is shown. The fixture first loads the fanfare, so that promote can create the mediator and
 * let the overlay settle before texts, textures and positions are checked.
 */
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/sound/SoundEvent.h"
#include "core/text/Langage.h"
#include "platform/controls/Label.h"
#include "support/OverlayTest.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/staticData/RankHonourObj.h"
#include "velmor/module/staticData/StaticObj.h"
#include "velmor/ui/upgrade/UpgradeArgs.h"

namespace velmor {
namespace {

using Kind = model::Promotion::Kind;
using Texts = std::vector<std::string>;

class UpgradeTest : public OverlayTest {
protected:
    UpgradeTest() {
        bool isLoaded = false;
        Manager::uiLibrary().enqueue("assets/sound/interface/victory.mp3");
        // The callback writes to a local variable, which stays alive because the constructor keeps
        // stepping the loop until progress reports exactly 1.
        Manager::uiLibrary().loadQueue(owner.owned([&isLoaded](double done) { isLoaded = done == 1; }));
        while (!isLoaded) loop.step();
    }

    void promote(Kind kind, int from, int to) {
        createMediator(MediatorEvent::UpgradeMediator, {{role, kind, from, to}});
        loop.advance(400);
    }
};

TEST_F(UpgradeTest, ShowsBothLevelsWithOneFanfare) {
    const int& sounds = count(*stage, SoundEvent::PlaySfx);
    promote(Kind::level, 5, 40);
    const auto from = *role->getLevelInfo(5);
    const auto to = *role->getLevelInfo(40);
    using std::to_string;
    // Three rows of caption, old value and new value make the nine texts.
    EXPECT_EQ(texts(),
              (Texts{"Level: ", "5", "40", "Leadership: ", to_string(from.leadership), to_string(to.leadership),
                     tr(3374) + ": ", to_string(from.bagSize), to_string(to.bagSize)}));
    EXPECT_EQ(sounds, 1);
}

TEST_F(UpgradeTest, CentresEachLevelRowOnItsOwnTexts) {
    promote(Kind::level, 5, 40);
    std::vector<HBox*> lines;
    // The std::function gives the lambda a name by which it can call itself for the children.
    const std::function<void(DisplayObject&)> collect = [&](DisplayObject& object) {
        if (auto* line = dynamic_cast<HBox*>(&object)) lines.push_back(line);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) collect(*child);
        }
    };
    collect(*layers);
    ASSERT_EQ(lines.size(), 3u);
    for (HBox* line : lines) {
        const Rect shown = line->boundsIn(nullptr);
        EXPECT_DOUBLE_EQ(shown.center().x, line->parent()->boundsIn(nullptr).center().x);
        for (const auto& child : line->children()) {
            if (auto* label = dynamic_cast<Label*>(child.get())) {
                // A label wider than its text would let the row be centred by its box while the
                // visible words sit off centre.
                EXPECT_DOUBLE_EQ(label->width(), label->textSize().width) << label->text();
            }
        }
    }
}

TEST_F(UpgradeTest, ShowsTheRanksOfTheOwnCampAndSurvivesAnUnknownOne) {
    role->setCamp(2);
    promote(Kind::rank, 30, 999);
    // Rank 999 stands for one without an entry: it must show as a dash, while rank 30 takes both
    // its name and its picture from camp 2.
    EXPECT_EQ(texts(), (Texts{"Rank: ", tr(role->getRankHonourObj(30)->RankName2), "-"}));
    EXPECT_EQ(std::ranges::count(shownTextures(*stage), "rank_2_30"), 1);
}

TEST_F(UpgradeTest, DoesNotInterruptTheTutorial) {
    // The flag is static and outlives the fixture, so it is cleared before the check, or later
    // cases would show no overlay either.
    model::StaticObj::ISING = true;
    promote(Kind::level, 2, 3);
    model::StaticObj::ISING = false;
    EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace velmor
