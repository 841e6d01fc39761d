/*
 * Follows quests from the login list through updates and removals, and checks the award text made
 * for them. The login list fills the quest data, and later sections either update progress or
 * delete a finished quest, which opens the next link of its chain. The badge count follows the
 * finished quests that are listed, but leaves out the seven-day ones. The award test replaces the
 * quest table with a single row for each case.
 */
#include "velmor/module/task/Task.h"

#include "core/text/Langage.h"
#include "support/PlayerTest.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/module/card/ConfigCardObj.h"

namespace velmor::model {
namespace {

/// In the sample table, 151, 152 and 153 are a chain of achievements for 10, 50 and 200 wins.
class TaskTest : public PlayerTest {
protected:
    TaskTest() {
        // The login day is set before the list arrives, because it decides which seven-day quests
        // are locked.
        logIn().LoginDay = 2;
        // The outer keys are quest types. The chain arrives out of order, and 777 is in no table,
        // so the list must be sorted out by the table and not by the reply.
        facade.send(INIT_TASK_LIST, Value::map({{"2", Value::map({{"221", 1}, {"231", 1}})},
                                                {"3", Value::map({{"152", 9}, {"151", 9}, {"153", 9}, {"777", 1}})}}));
    }

    void apply(Value::Map section) { facade.send(UPDATE_TASK_DATA, Value::map(std::move(section))); }

    Task& quests = facade.proxy<Task>();
    const TaskData& data = *quests.taskData();
    const Rows<TaskObj>& achievements = data.taskList[TaskData::kAchievements];
};

TEST_F(TaskTest, AChainOpensLinkByLinkWithWhatTheLoginSaidOfEach) {
    const auto& announced = record(TASK_UPDATE_DATA);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0]->BaseId, 151);

    // 50 wins finish 151, which needs 10. The same 50 would finish 152 too, but that link is not
    // open, so its progress is dropped and the badge stays at 1.
    apply({{"update", Value::map({{"777", 1}, {"151", 50}, {"152", 50}})}});
    EXPECT_EQ(data.taskNewCount.get(), 1) << "the second link is not listed yet";
    EXPECT_TRUE(announced.empty());

    // Deleting 151 opens 152 with the 9 from the login, not the 50 sent meanwhile. It needs 50
    // wins, so it is still in progress and the badge returns to 0.
    apply({{"del", "151"}, {"update", Value::map({{"153", 300}})}});
    EXPECT_EQ(data.taskDict.at(151)->State.get(), TaskObj::CLOSE);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0]->Num.get(), 9);
    EXPECT_EQ(achievements[0]->State.get(), TaskObj::ING);
    EXPECT_EQ(data.taskNewCount.get(), 0);

    apply({{"update", Value::map({{"152", 50}})}});
    EXPECT_EQ(data.taskNewCount.get(), 1);
    // The id may come as a number as well as text. 153 opens with its login value of 9, since the
    // 300 arrived before it was listed.
    apply({{"del", 152}});
    EXPECT_EQ(achievements.at(0)->Num.get(), 9);
    EXPECT_EQ(data.taskNewCount.get(), 0);
}

TEST_F(TaskTest, SevenDayQuestsWaitForTheirDayAndStayOutOfTheBadge) {
    EXPECT_FALSE(data.questsOfDay(2).at(0)->IsLock);
    EXPECT_TRUE(data.questsOfDay(3).at(0)->IsLock);
    // Quest 221 is finished and its day is open, yet the badge count stays 0.
    EXPECT_EQ(data.questsOfDay(2)[0]->State.get(), TaskObj::FINISH);
    EXPECT_EQ(data.taskNewCount.get(), 0);
}

TEST_F(TaskTest, GoodsAddToTheAwardTextAndCurrenciesReplaceIt) {
    facade.send(INIT_LANGUAGE, {.language = sampleTables()["language"]});
    const auto awardOf = [&](const std::string& columns) {
        // Rebuilds the table from one row whose award columns vary, then adds the quest again so
        // that its award is computed anew.
        quests.reset("1,i,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0," + columns + ",1,0", allDefinitions());
        return quests.addTaskObj(1, 0);
    };
    const auto name = [](int item) { return "【" + tr(allDefinitions().items->at(item)->Name) + "】"; };

    const auto mixed = awardOf("0,100,0,0,0,21103|1,10006|2|10011|3");
    // Item columns hold pairs of id and count. The card has no part in this text, and AwardObj
    // ends up with the last item, 10011.
    EXPECT_EQ(mixed->Award, "100" + tr(7480) + name(10006) + "X2," + name(10011) + "X3");
    EXPECT_EQ(mixed->AwardObj.item->BaseId, 10011);
    // An amount in the first column displaces all the rest: neither the 100 nor the item appears.
    EXPECT_EQ(awardOf("5,100,0,0,0,0,10006|2")->Award, "5" + tr(7483));
    // Nothing is put between an amount and its word: the sample pack's "Exp" has no blank of its own.
    const auto experience = awardOf("0,0,30,0,0,21103|1,0");
    EXPECT_EQ(experience->Award, "30Exp");
    // With no item in the row, the card becomes the award object.
    EXPECT_EQ(experience->AwardObj.card->BaseId, 21103);
    EXPECT_FALSE(awardOf("0,0,0,0,0,0,0")->AwardObj.hasDefinition());
}

}  // namespace
}  // namespace velmor::model
