/*
 * Ties the column names of the quest table to the fields of TaskObj. Num, State, IsLock, Award,
 * AwardObj and Thumb_URL are not among them, as Task works them out while the game runs.
 */
#include "velmor/module/task/TaskObj.h"

namespace velmor::model {

Table<TaskObj> TaskObj::table() {
    using Row = TaskObj;
    // The compiler checks the member pointers but not the names in quotes, so a renamed column has
    // to be changed here by hand. AwardCardList and AwardItemList are taken as plain text; Task
    // splits them into goods when it words the award.
    return {"TaskObj",
            {{"BaseId", &Row::BaseId},
             {"Icon", &Row::Icon},
             {"Name", &Row::Name},
             {"Desc", &Row::Desc},
             {"Style", &Row::Style},
             {"Type", &Row::Type},
             {"StarLevel", &Row::StarLevel},
             {"Camp", &Row::Camp},
             {"PrevQuest", &Row::PrevQuest},
             {"NextQuest", &Row::NextQuest},
             {"MinPlayerLevel", &Row::MinPlayerLevel},
             {"MaxPlayerLevel", &Row::MaxPlayerLevel},
             {"MinBarrierIdx", &Row::MinBarrierIdx},
             {"MaxBarrierIdx", &Row::MaxBarrierIdx},
             {"MinEliteBarrierIdx", &Row::MinEliteBarrierIdx},
             {"MaxEliteBarrierIdx", &Row::MaxEliteBarrierIdx},
             {"NeedActiveBarrierId", &Row::NeedActiveBarrierId},
             {"QuestPurpose", &Row::QuestPurpose},
             {"SubmitCondiType", &Row::SubmitCondiType},
             {"Parameter1", &Row::Parameter1},
             {"Parameter2", &Row::Parameter2},
             {"AwardMoney", &Row::AwardMoney},
             {"AwardGold", &Row::AwardGold},
             {"AwardExp", &Row::AwardExp},
             {"AwardStamina", &Row::AwardStamina},
             {"AwardHonour", &Row::AwardHonour},
             {"AwardCardList", &Row::AwardCardList},
             {"AwardItemList", &Row::AwardItemList},
             {"IsVisible", &Row::IsVisible},
             {"LinkJump", &Row::LinkJump}}};
}

}  // namespace velmor::model
