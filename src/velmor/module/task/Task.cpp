/*
 * Keeps the player's quests: the whole table by id, and the lists of those open now. The table is
 * read first, since the login's quests and later changes are looked up in it by id; an id it lacks
 * is passed over. Adding a quest words its award, sets its state from the progress and files it in
 * a list. Claiming one takes it out and opens the next link of its chain, with the progress
 * remembered from the login. Each of these steps recounts the quests that may be claimed.
 */
#include "velmor/module/task/Task.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/Langage.h"
#include "platform/value/Text.h"
#include "velmor/Config.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/module/CountedPairs.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/item/ConfigItemObj.h"
#include "velmor/module/item/ItemID.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {
namespace {

constexpr int kTextGold = 7480;
constexpr int kTextExp = 7482;
constexpr int kTextDiamonds = 7483;
constexpr int kTextStamina = 7484;
constexpr int kTextHonour = 7504;

// A pair outside these four, such as Style 2 with Type 1, has no list. addTaskObj still gives such
// a quest its award and progress, but does not list it.
std::optional<TaskData::List> listOf(const TaskObj& quest) {
    if (quest.Style == 1 && quest.Type == 0) return TaskData::kMain;
    if (quest.Style == 1 && quest.Type == 1) return TaskData::kDaily;
    if (quest.Style == 1 && quest.Type == 2) return TaskData::kSevenDay;
    if (quest.Style == 2 && quest.Type == 0) return TaskData::kAchievements;
    return std::nullopt;
}

// With Parameter1 at 10, a progress of 9 gives ING and 10 gives FINISH; with Parameter1 at 0 the
// quest is finished at once. The state before is overwritten, even CLOSE.
void setProgress(TaskObj& quest, int progress) {
    quest.Num = progress;
    quest.State = progress >= quest.Parameter1 ? TaskObj::FINISH : TaskObj::ING;
}

// Two goods read "【A】X2,【B】X1". The thumbnail is overwritten on each turn, so the last of the
// goods keeps it.
void appendGoods(TaskObj& quest, const std::vector<CountItem>& list) {
    std::string_view separator;
    for (const CountItem& goods : list) {
        const std::string name = goods.card ? tr(goods.card->Name) : tr(goods.item->Name);
        quest.Award.append(separator).append("【" + name + "】X" + std::to_string(goods.num));
        quest.AwardObj = {.card = goods.card, .item = goods.item};
        separator = ",";
    }
}

/// Goods are added to the wording so far, but each currency replaces it.
void describeAward(TaskObj& quest, const Definitions& definitions) {
    // An amount of 0 leaves both wording and thumbnail alone. Experience has no thumbnail, so
    // AwardObj stays as it was.
    const auto showCurrency = [&](int amount, int nameText, std::optional<int> thumbnail) {
        if (amount == 0) return;
        // As the texts have it: a language that sets its words apart puts the blank into the word's text.
        quest.Award = std::to_string(amount) + tr(nameText);
        if (thumbnail) quest.AwardObj = {.item = lookUp(*definitions.items, *thumbnail)};
    };
    // The same row can be added more than once, and without this its goods would pile up in the
    // text.
    quest.Award.clear();
    appendGoods(quest, getCountedCards(quest.AwardCardList, definitions));
    showCurrency(quest.AwardExp, kTextExp, std::nullopt);
    showCurrency(quest.AwardGold, kTextGold, ItemID::Gold);
    showCurrency(quest.AwardHonour, kTextHonour, ItemID::Honour);
    // The place in this order matters: items follow gold, experience or honour, but diamonds or
    // stamina wipe them out. 100 gold and one item give both in the text; with 5 diamonds as well,
    // only the diamonds are left.
    appendGoods(quest, getCountedItems(quest.AwardItemList, definitions));
    showCurrency(quest.AwardMoney, kTextDiamonds, ItemID::Money);
    showCurrency(quest.AwardStamina, kTextStamina, ItemID::Stamina);
}

}  // namespace

// The definitions are kept because awards are worded when a quest is added, long after the table
// has been read.
void Task::reset(std::string_view table, const Definitions& definitions) {
    definitions_ = definitions;
    // Must come before the dictionary is cleared, since it sets the progress to 0 through the old
    // rows.
    removeAll();
    data_->taskDict.clear();
    const auto add = [this](const Ref<TaskObj>& quest) {
        quest->Thumb_URL = fmt::format("{}/{}.png", Config::ITEM_URL, quest->Icon);
        data_->taskDict[quest->BaseId] = quest;
    };
    try {
        createObjectListCallBack<TaskObj>(table, add);
    } catch (const DataFault&) {
        throw DataFault("task 无法解析数据，配置表字段长度不一样");
    }
}

// The rows of the table outlive a login, so their progress is set to 0 here. Counting after the
// lists are emptied brings taskNewCount to 0.
void Task::removeAll() {
    for (const auto& [id, quest] : data_->taskDict) quest->Num = 0;
    data_->taskList = {};
    countClaimable();
    loginProgress_.clear();
    player_ = nullptr;
}

// All progress is stored, even of quests that stay hidden for now, because removeTaskObj needs it
// when they open. The lists are added to, not emptied; that is the work of removeAll.
void Task::initTask(const Value& quests, const Ref<RoleObj>& player) {
    player_ = player;
    loginProgress_.clear();
    for (const auto& [number, list] : quests.entries()) {
        for (const auto& [id, progress] : list.entries())
            loginProgress_[parseInt(number)][parseInt(id)] = progress.asInt();
    }
    for (const Value& list : quests.items()) {
        for (const auto& [id, progress] : list.entries()) {
            const Ref<TaskObj> quest = lookUp(data_->taskDict, parseInt(id));
            if (!quest) continue;
            // If quest 12 follows 11 and the list holds both, only 11 is added and 12 waits until
            // 11 is claimed. If 11 is no longer in the list, 12 is added at once.
            const bool waits = quest->PrevQuest != 0 && list.has(std::to_string(quest->PrevQuest));
            if (!waits) addTaskObj(quest->BaseId, progress.asInt());
        }
    }
}

Ref<TaskObj> Task::addTaskObj(int id, int progress) {
    const Ref<TaskObj> quest = lookUp(data_->taskDict, id);
    if (!quest) return nullptr;
    describeAward(*quest, definitions_);
    setProgress(*quest, progress);
    if (const auto list = listOf(*quest)) {
        // A quest of day 3 is locked while LoginDay is 1 or 2, and also when no player is set.
        // This is worked out when the quest is added and does not follow LoginDay afterwards.
        if (list == TaskData::kSevenDay) quest->IsLock = !player_ || player_->LoginDay < quest->StarLevel;
        Rows<TaskObj>& listed = data_->taskList[*list];
        // Adding a listed quest again renews its progress and state but keeps its place.
        if (std::ranges::find(listed, quest) == listed.end()) listed.push_back(quest);
    }
    countClaimable();
    send(TASK_UPDATE_DATA, data_);
    return quest;
}

// Claiming a quest with a successor sends TASK_UPDATE_DATA twice when the table has that
// successor: once from addTaskObj and once at the end.
void Task::removeTaskObj(int id) {
    const Ref<TaskObj> quest = lookUp(data_->taskDict, id);
    if (!quest) return;
    quest->State = TaskObj::CLOSE;
    quest->Num = 0;
    const auto list = listOf(*quest);
    if (list) std::erase(data_->taskList[*list], quest);
    countClaimable();
    // The successor's progress is sought under the list of the claimed quest. A quest without a
    // list passes on 0.
    if (quest->NextQuest != 0) addTaskObj(quest->NextQuest, list ? loginProgressOf(*list, quest->NextQuest) : 0);
    send(TASK_UPDATE_DATA, data_);
}

// Sends no TASK_UPDATE_DATA and lists nothing, so a quest that is not listed changes its progress
// without entering the count.
Ref<TaskObj> Task::updateTaskObj(int id, int progress) {
    const Ref<TaskObj> quest = lookUp(data_->taskDict, id);
    if (!quest) return nullptr;
    setProgress(*quest, progress);
    countClaimable();
    return quest;
}

// Uses find because indexing a map would add an empty entry for each quest asked about.
int Task::loginProgressOf(int list, int id) const {
    const auto quests = loginProgress_.find(list);
    if (quests == loginProgress_.end()) return 0;
    const auto progress = quests->second.find(id);
    return progress == quests->second.end() ? 0 : progress->second;
}

// Counts afresh instead of adjusting the old number, so it is right after any change to the lists.
// The total is assigned once, at the end, so observers see no partial counts.
void Task::countClaimable() {
    int count = 0;
    for (const auto list : {TaskData::kMain, TaskData::kDaily, TaskData::kAchievements}) {
        for (const auto& quest : data_->taskList[list]) count += quest->State == TaskObj::FINISH ? 1 : 0;
    }
    data_->taskNewCount = count;
}

}  // namespace velmor::model
