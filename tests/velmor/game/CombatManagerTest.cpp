/*
 * Drives the battlefield through waves, map scrolling, seat changes and zooming, and checks where
 * things stand afterwards. `enterLevel` starts a level whose first wave comes in once the map has
 * stopped, whereas `startFight` puts fighters on the field for the tests about seats and zoom.
 * `leaveCombat` sets the map moving to its next stop, and `nextCombat` delivers the fighters that
 * belong there. `wave` is filled when a wave comes in, so the tests clear it before they look for
 * another.
 */
#include "core/Manager.h"
#include "core/utils/ShakeUtil.h"
#include "support/BattlefieldTest.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/combat/MapObj.h"

namespace velmor {
namespace {

class CombatManagerTest : public BattlefieldTest {
protected:
    void enterLevel(int mapId) {
        field->initCombat(make<model::MapObj>(1101, mapId), makeFighters({2, 11}), model::EntryMode::pve);
    }
    void awaitWave() {
        // A wave left from before would end the wait at once.
        wave.reset();
        runUntil([this] { return wave.has_value(); });
    }
    Rect scenery() const { return field->map()->childAt(0)->bounds(); }
    bool isTaken(int seat) const { return field->cardViewList()->at(seat) != nullptr; }
};

TEST_F(CombatManagerTest, EachWaveComesInWhenTheMapHasReachedItsStop) {
    enterLevel(1);
    loop.advance(1200);
    EXPECT_FALSE(isTaken(11) || on(2).ui().isVisible());
    awaitWave();
    // The part of the scenery beyond the 1136 wide view is split into three whole steps. A width
    // of 2136 would give steps of 333, or 999 in all, which is why the last stop is checked by the
    // right edge instead.
    const double third = std::trunc((scenery().width - 1136) / 3);
    EXPECT_EQ(scenery().x, -third);
    EXPECT_TRUE(isTaken(11) && on(2).ui().isVisible());

    field->leaveCombat(2);
    field->nextCombat(makeFighters({12}));
    EXPECT_FALSE(isTaken(11) || isTaken(12));
    awaitWave();
    EXPECT_EQ(scenery().x, -2 * third);

    wave.reset();
    // Here the scroll ends before the next fighters are known. No wave may be announced until
    // `nextCombat` brings them, and then they enter without a further wait.
    field->leaveCombat(3);
    loop.advance(5000);
    EXPECT_FALSE(wave);
    EXPECT_NEAR(scenery().right(), 1136, 0.001);
    EXPECT_TRUE(isAtRest(on(2)));
    field->nextCombat(makeFighters({13}));
    EXPECT_TRUE(wave && isTaken(13));

    field->removeAllCard();
    EXPECT_TRUE(field->cardViewList()->fighters().empty());
}

// Only a wave change holds the next wave back until the map stops.
TEST_F(CombatManagerTest, AWaveThatArrivesDuringTheFirstScrollComesInAtOnce) {
    enterLevel(1);
    loop.advance(1200);
    ASSERT_FALSE(isTaken(11));
    wave.reset();
    field->nextCombat(makeFighters({12}));
    EXPECT_TRUE(wave && isTaken(12));
}

TEST_F(CombatManagerTest, AFightWithoutItsMapGoesOn) {
    enterLevel(424242);
    awaitWave();
    EXPECT_TRUE(isTaken(11));
}

TEST_F(CombatManagerTest, PlayersDropOntoMirroredSeatsAndSwapThem) {
    // `count` gives a reference that goes on counting, so it is taken before the fight can send
    // the event.
    const int& starts = count(*stage, game::START_COMBAT);
    startFight({1, 6, 7, 10, 18});
    EXPECT_EQ(on(6).position(), (Point{284, 485}));
    EXPECT_EQ(on(7).position(), (Point{159, 155}));
    EXPECT_EQ(on(18).position(), (Point{977, 485}));
    for (const auto& [seat, fighter] : *field->cardViewList())
        EXPECT_EQ(fighter->scaleX() * fighter->card().alpha(), 1);
    loop.advance(1000);
    EXPECT_EQ(starts, 1);

    // Two taken seats swap, a move to an empty seat frees the old one, and a move from an empty
    // seat changes nothing. The seat centre must follow the fighter, not just its position.
    field->adjustCombatCardPosition(1, 6);
    field->adjustCombatCardPosition(7, 2);
    field->adjustCombatCardPosition(3, 2);
    EXPECT_EQ(on(6).cardObj()->Id, "card1");
    EXPECT_EQ(on(1).seatCenter(), (Point{409, 155}));
    EXPECT_EQ(on(2).position(), (Point{409, 320}));
    EXPECT_FALSE(isTaken(7) || isTaken(3));
}

TEST_F(CombatManagerTest, ZoomHoldsItsPointAndEndsAtRestWheneverItIsShaken) {
    const Point center{409, 155};
    field->zoom(center);
    loop.advance(300);
    EXPECT_EQ(field->scaleX(), 1.2);
    EXPECT_NEAR(field->localToGlobal(center).x, center.x, 1e-9);

    // The lead shifts the second shake through the course of the zoom, from its very start to 700
    // ms later, while the first shake comes 40 ms before it. Scale, position and pivot are
    // compared exactly, so no remainder may build up from one round to the next.
    for (int lead = 0; lead <= 700; lead += 100) {
        ShakeUtil::ScreenShakeUtil(*field, 5, 50, 7);
        loop.advance(40);
        field->zoom(center);
        loop.advance(lead);
        ShakeUtil::ScreenShakeUtil(*field, 5, 50, 7);
        loop.advance(800);
        EXPECT_EQ(field->scaleX(), 1) << lead;
        EXPECT_EQ(field->position(), Point{}) << lead;
        EXPECT_EQ((Point{field->pivotX(), field->pivotY()}), Point{}) << lead;
    }
}

}  // namespace
}  // namespace velmor
