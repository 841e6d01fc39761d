/*
 * Checks that readHelpList keeps a helper only if the reply's cardList yields a captain for it,
 * and that the friend section ends up in the static data.
 */
#include "velmor/command/barrier/HelpListReply.h"

#include "support/BelongingsTest.h"
#include "velmor/module/friend/FriendObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

using HelpListReplyTest = BelongingsTest;

TEST_F(HelpListReplyTest, ListsOnlyHelpersWhoseCaptainCanBeMade) {
    const auto helper = [](const char* card) { return Value::map({{"Captain", kGreenHero}, {"CaptainCard", card}}); };
    const auto captain = [](int definition) { return Value::list({definition, 0, 1, 0, 0, 1, 0}); };
    // Helpers 9 and 5 pass, in the order of the reply. Helper 2 names no card, 3 names card 30,
    // which cardList lacks, and 4 names card 40, whose definition 7 makes no captain.
    const HelpList list = readHelpList(Value::map({
        {"barrier", "1101"},
        {"help",
         Value::map(
             {{"9", helper("90")}, {"2", helper("")}, {"3", helper("30")}, {"4", helper("40")}, {"5", helper("50")}})},
        {"cardList", Value::map({{"90", captain(kBlueHero)}, {"40", captain(7)}, {"50", captain(kGreenHero)}})},
        {"friend", Value::map({{"5", 1}})},
    }));

    EXPECT_EQ(list.barrier_id, 1101);
    ASSERT_EQ(list.friendList.size(), 2U);
    EXPECT_EQ(list.friendList[0]->Rid, 9);
    EXPECT_EQ(list.friendList[0]->Captain->Id, "90");
    EXPECT_EQ(list.friendList[0]->Captain->IsCaptain.get(), 0);
    EXPECT_EQ(list.friendList[1]->Rid, 5);
    EXPECT_TRUE(facade.proxy<model::StaticData>().staticObj()->friend_.has("5"));
}

}  // namespace
}  // namespace velmor
