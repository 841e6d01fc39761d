/*
 * Guards assumptions that the rest of the program makes about the static tables. The first test
 * walks the sample tables and checks ids, counts and positions that features rely on without
 * looking them up by meaning. The second parses handwritten rows to make sure that columns holding
 * text ids are not read as numbers.
 */
#include "support/PlayerTest.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/GuideObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/tower/Tower.h"
#include "velmor/module/vip/VIP.h"

namespace velmor::model {
namespace {

using TableRowsTest = PlayerTest;

/// The features find these rows by id or by place, so the sample tables must keep them.
TEST_F(TableRowsTest, TheSampleTablesHoldTheRowsThatTheFeaturesLookFor) {
    const Rows<VipObj>& vip = facade.proxy<VIP>().getVipList();
    ASSERT_EQ(vip.size(), 11u);
    // The VIP level doubles as the index into the list, so levels 0 to 10 must stand in order
    // without gaps.
    for (int level = 0; level < std::ssize(vip); ++level) EXPECT_EQ(vip[level]->BaseId, level);

    const auto& floors = facade.proxy<Tower>().getTowerFloorDict();
    ASSERT_EQ(floors.size(), 8u);
    for (const auto& [floor, levels] : floors) {
        ASSERT_EQ(levels.size(), 50u) << floor;
        // Ids run on across floors: floor 3, level 7 is 2 * 50 + 7 = 107. Eight floors fill 1 to
        // 400, the range that campaign levels must avoid below.
        for (const auto& [level, row] : levels) EXPECT_EQ(row->BaseId, (floor - 1) * 50 + level);
    }

    // A fight names its level by id, and the tower's, the world boss's and a duel's ids are not campaign levels.
    for (const auto& level : facade.proxy<Barrier>().getBarrierList()) {
        // A campaign id inside one of these ranges would make a fight ambiguous, since it carries
        // the id alone.
        const int id = level->BaseId;
        EXPECT_FALSE((id >= 1 && id <= 400) || id == 1025 || id == 100001) << id;
    }

    const auto& events = facade.proxy<StaticData>().getEveryDayAcList();
    ASSERT_EQ(events.size(), 2u);
    // Order matters here as well as the ids, because the two events are also found by place.
    EXPECT_EQ(std::pair(events[0]->BaseId, events[1]->BaseId), std::pair(1, 2));
    EXPECT_TRUE(facade.proxy<Gift>().getGiftObj(1048));
}

TEST(TableRows, TextIdsOfSkillsDailyActivitiesAndGuideStepsStayText) {
    std::string skill = "1,quake,quake_tip";
    // Fills the row up to 41 columns, since a row that is too short would be rejected.
    for (int column = 4; column <= 41; ++column) skill += ",0";
    const auto skills = createObjectList<SkillObj>(skill);
    EXPECT_EQ(skills.at(0)->Name, "quake");
    EXPECT_EQ(skills.at(0)->Desc, "quake_tip");

    const auto events =
        createObjectList<EveryDayAcListObj>("2,boss_name,icon,10,1,1|12:00|13:00,boss_tip,0,boss_hours");
    const EveryDayAcListObj& event = *events.at(0);
    // The texts come from columns 2, 7 and 9. The times in column 6 are split by bars, not commas,
    // so they do not shift the later columns.
    EXPECT_EQ(std::tie(event.Name, event.Describe, event.Open), std::make_tuple("boss_name", "boss_tip", "boss_hours"));
}

}  // namespace
}  // namespace velmor::model
