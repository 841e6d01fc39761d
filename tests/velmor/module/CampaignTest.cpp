/*
 * Covers progress through the campaign and the tower: which stages are open, how clears and daily
 * tries are counted, and how table rows become waves and drops. Campaign tests send server-shaped
 * updates through the facade and read the stages back, while table tests call reset() with a few
 * rows written by hand. Tower tests rest on the arithmetic that splits one running id into a floor
 * and a level of 50.
 */
#include <gmock/gmock.h>

#include "core/Hub.h"
#include "support/PlayerTest.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/TowerEvent.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/tower/Tower.h"

namespace velmor::model {
namespace {

using testing::ElementsAre;

// A drop holds either a card or an item, and the card is looked at first; one with neither would
// break this helper.
std::vector<int> idsOf(const std::vector<CountItem>& drops) {
    std::vector<int> ids;
    for (const CountItem& drop : drops) ids.push_back(drop.card ? drop.card->BaseId : drop.item->BaseId);
    return ids;
}

class BarrierTest : public PlayerTest {
protected:
    // Reports three consecutive levels, a whole stage: 1101 covers 1101 to 1103. Difficulty "1" is
    // normal and "2" is elite.
    void pass(const char* difficulty, int firstLevel, int clears = 1) {
        Value counts;
        for (int id = firstLevel; id < firstLevel + 3; ++id) counts.set(std::to_string(id), clears);
        facade.send(UPDATE_BARRIER, Value::map({{difficulty, counts}}));
    }

    /// "o" for an open stage, "-" for a locked one.
    static std::string locksOf(const Rows<BarrierObj>& stages) {
        std::string locks;
        for (const auto& stage : stages) locks += stage->IsLock ? '-' : 'o';
        return locks;
    }

    Barrier& campaign = facade.proxy<Barrier>();
};

TEST_F(BarrierTest, NormalStagesFollowThePlayersLevelUntilTheLogout) {
    RoleObj& player = logIn();
    EXPECT_EQ(locksOf(campaign.getGeneralBarrierList()), "o-------");
    player.setExp(expOf(6));
    EXPECT_EQ(locksOf(campaign.getGeneralBarrierList()), "ooo-----");

    pass("1", 1101);
    // The player lives on and gains levels, but the campaign must no longer follow: every stage
    // stays locked and the clears are forgotten.
    campaign.removeAll();
    player.setExp(expOf(10));
    EXPECT_EQ(locksOf(campaign.getGeneralBarrierList()), "--------");
    EXPECT_EQ(campaign.getLevelObj(1101)->Count, 0);
}

TEST_F(BarrierTest, AnEliteStageOpensWithTheOneBeforeIt) {
    pass("1", 1201);
    // Normal stage 2 alone opens nothing; the first elite stage waits for normal stage 1.
    EXPECT_EQ(locksOf(campaign.getEliteBarrierList()), "------");
    pass("1", 1101);
    EXPECT_EQ(locksOf(campaign.getEliteBarrierList()), "o-----");
    pass("2", 2101);
    pass("2", 2201);
    // Elite stages 2 and 3 open after the elite stage before them. The third is open although
    // normal stage 3 was never cleared.
    EXPECT_EQ(locksOf(campaign.getEliteBarrierList()), "ooo---");
}

TEST_F(BarrierTest, OnlyAFirstClearCountsTowardsItsStage) {
    const BarrierObj& stage = *campaign.getGeneralBarrierList().front();
    pass("1", 1101, 0);
    // Three reports for the same level add one to the stage. It is not passed, because 1102 and
    // 1103 still have no clear.
    for (const int clears : {1, 2, 3}) campaign.setLevelPassCount(1101, clears);
    EXPECT_EQ(stage.LevelPassCount, 1);
    EXPECT_FALSE(stage.IsPass);

    pass("1", 9001, 4);
    pass("1", 777);
    EXPECT_EQ(campaign.getLevelObj(9001)->Count, 4);
}

TEST_F(BarrierTest, TheDaySectionSetsTheTriesOfEliteLevelsAlone) {
    const Value played = Value::map({{"2101", 0}, {"2102", 3}, {"1101", 1}, {"777", 1}});
    facade.send(UPDATE_DAY_DATA, Value::map({{"barrier", played}}));
    // Tries left are 2 less those played and may go below zero: 0 played gives 2, 3 played gives
    // -1. Elite level 2103 is not in the section and stays at 0, as does normal level 1101, which
    // is.
    for (const auto& [id, tries] : {std::pair{2101, 2}, {2102, -1}, {2103, 0}, {1101, 0}}) {
        EXPECT_EQ(campaign.getLevelObj(id)->surplusCount, tries) << id;
    }
}

TEST_F(BarrierTest, EveryBossOfTheThirdWaveAddsItsDrops) {
    campaign.reset("5,0,1,2,1,0,1,5,0,1,31002,0,31001|0|30001|777|31001,31001,0,0,a,b,1", allDefinitions());
    const LevelObj& level = *campaign.getLevelObj(5);
    // The third group names boss 31001 twice, so its five drops appear twice. The boss in the
    // first group adds none.
    EXPECT_THAT(idsOf(level.AwardItem),
                ElementsAre(30001, 21103, 21203, 10006, 10011, 30001, 21103, 21203, 10006, 10011));
    // The groups are 31002, a lone 0 and the last list; the lone 0 is not counted.
    EXPECT_EQ(level.waveCount(), 2);
    EXPECT_THROW(campaign.reset("", allDefinitions()), DataFault);
}

TEST_F(BarrierTest, ACampaignLevelCountsAnEmptyGroupAsAWave) {
    campaign.reset("5,0,1,2,1,0,1,5,0,1,31002,,0,0,0,0,a,b,1", allDefinitions());
    // Here the empty second group counts and the 0 in the third does not, which again makes 2.
    EXPECT_EQ(campaign.getLevelObj(5)->waveCount(), 2);
}

using TowerTest = PlayerTest;

TEST_F(TowerTest, AnIdNamesItsOwnLevelAndTheFloorOfTheNext) {
    // The level belongs to the id itself, the floor to the level after it: 50 is level 50, but the
    // next one is on floor 2. Id 400 has no next level and stays on floor 8.
    const std::tuple<int, int, int> cases[] = {{0, 0, 1},  {49, 49, 1},  {50, 50, 2},
                                               {51, 1, 2}, {100, 50, 3}, {400, 50, 8}};
    for (const auto& [id, level, floor] : cases) {
        EXPECT_EQ(std::pair(Tower::getLevel(id), Tower::getFloor(id)), std::pair(level, floor)) << id;
    }
}

TEST_F(TowerTest, FloorsFollowTheSoundRowsAndTheLastBossDrops) {
    auto& tower = facade.proxy<Tower>();
    EXPECT_EQ(tower.getTowerFloorDict().size(), 8u);
    EXPECT_EQ(tower.getTowerFloorDict().at(2).at(1)->BaseId, 51);

    // The middle row is skipped, and places follow the order of the remaining rows, not their ids:
    // 9 becomes level 1 and 3 becomes level 2.
    tower.reset("9,a,1,2,31002|31001|30001|777,0,0,9\r\nbroken\r\n3,b,1,2,0,0,0,9\r\n", allDefinitions());
    const Dict<TowerObj>& floor = tower.getTowerFloorDict().at(1);
    // These are the drops of 31001, the later of the two bosses in the group.
    EXPECT_THAT(idsOf(floor.at(1)->AwardItem), ElementsAre(30001, 21103, 21203, 10006, 10011));
    EXPECT_EQ(floor.at(2)->BaseId, 3);
    EXPECT_EQ(floor.at(1)->waveCount(), 1);
}

TEST_F(TowerTest, AResetReplyBecomesTheTowerState) {
    const auto& resets = record(TOWER_RESET_FLOOR);
    // MaxId comes as text and the others as numbers; both forms have to be read.
    const Value info = Value::map({{"NowId2", 53}, {"MaxId", "100"}, {"NowId1", 0}});
    const Reply reply = hub<ReplyTable>().handle(Protocol_AMF::resetTower, Value::map({{"towerInfo", info}}));
    const TowerState& state = *reply.result(TOWER_WAS_RESET);
    // Id 100 is level 50 with floor 3 next, by the same split as above; 53 is level 3 on floor 2.
    EXPECT_EQ(std::tuple(state.maxFloor, state.maxLevel, state.currFloor), std::tuple(3, 50, 3));
    EXPECT_EQ(state.towerArr.size(), 2u);
    EXPECT_EQ(state.towerArr.at(2).level, 3);
    EXPECT_THAT(state.towerMoenyArr, ElementsAre(20, 30, 40, 50, 60, 70, 80, 90));
    EXPECT_EQ(resets.size(), 1u);
}

}  // namespace
}  // namespace velmor::model
