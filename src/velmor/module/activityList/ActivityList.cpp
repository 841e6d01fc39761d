/*
 * Keeps the activities offered on this platform, and works out which of their exchanges and tasks
 * the player can claim. `reset` comes first, since it stores the lookups and the list;
 * `initActivity` then builds exchanges and tasks from each activity's data. Later updates write
 * counts and states into those same records, which the returned lists share.
 */
#include "velmor/module/activityList/ActivityList.h"

#include <algorithm>

#include "platform/value/Text.h"
#include "velmor/Config.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/equipList/EquipObj.h"
#include "velmor/module/item/ItemObj.h"

namespace velmor::model {
namespace {

// Besides a `State` other than 0, the platform must be "all" or equal one whole entry of the "|"
// list; part of an entry does not match.
bool isOffered(const ActivityObj& activity) {
    if (activity.State == 0) return false;
    return activity.Platform == "all" ||
           std::ranges::count(split(activity.Platform, "|"), std::string(Config::PLATFORM)) > 0;
}

// Takes ids from the front, up to `count`. Fewer come back when `spare` runs short, which is how
// `count` below notices missing goods.
template <class Goods>
std::vector<std::string> firstIds(const Rows<Goods>& spare, int count) {
    std::vector<std::string> ids;
    for (const auto& one : spare) {
        if (std::ssize(ids) >= count) break;
        ids.push_back(one->Id);
    }
    return ids;
}

// Reads "name|identifier|value": "level|>|10" asks for a level above 10. The resize keeps the
// indexing valid when fields are missing.
ActivityTaskObj conditionOf(std::string_view text) {
    std::vector<std::string> fields = split(text, "|");
    fields.resize(3);
    return {.name = fields[0], .identifier = fields[1], .value = parseNumber(fields[2])};
}

/// An attribute of 0 meets no condition, not even one with "<".
bool holds(const ActivityTaskObj& condition, const Value& attributes) {
    const double actual = attributes[condition.name].asNumber();
    if (actual == 0) return false;
    if (condition.identifier == ">") return actual > condition.value;
    if (condition.identifier == "<") return actual < condition.value;
    // An identifier other than the three comparisons is never met.
    return condition.identifier == "=" && actual == condition.value;
}

// A claimed task stays claimed whatever the attributes say, so that check comes first.
int stateOf(const ActivityTaskItemObj& task, const Value& attributes, const Value& claimed) {
    if (claimed[task.index] == 1) return ActivityTaskItemObj::kClaimed;
    const auto isMet = [&](const ActivityTaskObj& condition) { return holds(condition, attributes); };
    // `all_of` is true for an empty list, so a task without conditions needs the extra check to
    // stay unclaimable.
    const bool isClaimable = !task.itemList.empty() && std::ranges::all_of(task.itemList, isMet);
    return isClaimable ? ActivityTaskItemObj::kClaimable : ActivityTaskItemObj::kNotMet;
}

}  // namespace

// Exchanges and tasks are not built here; that waits for `initActivity`.
void ActivityList::reset(std::string_view table, Lookups lookups) {
    lookups_ = std::move(lookups);
    activities_.clear();
    createObjectListCallBack<ActivityObj>(table, [this](const Ref<ActivityObj>& activity) {
        if (isOffered(*activity)) activities_.push_back(activity);
    });
}

// Filters a copy, so ended activities stay in `activities_` and `checkTime` can set them running
// again.
Rows<ActivityObj> ActivityList::getActivateActivityList() const {
    Rows<ActivityObj> running = activities_;
    std::erase_if(running, [](const Ref<ActivityObj>& activity) { return activity->isEnd; });
    return running;
}

// Both ends belong to the running time: from 100 to 200, an activity runs at 100 and at 200. One
// that has not begun yet is marked `isEnd` too.
void ActivityList::checkTime(double serverTime) {
    for (const auto& activity : activities_) {
        activity->isEnd = serverTime < activity->BeginTime || serverTime > activity->EndTime;
    }
}

// The exchanges must exist before their goods can be counted. Task states are not worked out here,
// as they need the attributes and claims passed to `updateTaskActivity`.
const Rows<ActivityObj>& ActivityList::initActivity() {
    for (const auto& activity : activities_) {
        if (activity->Type == ActivityObj::kTypeCollect) buildExchanges(*activity);
        if (activity->Type == ActivityObj::kTypeTasks) buildTasks(*activity);
    }
    return updateCollectActivity();
}

void ActivityList::buildExchanges(ActivityObj& activity) const {
    // Cleared first, so that building again replaces the exchanges instead of doubling them.
    activity.collectActivityDataList.clear();
    for (const auto& [index, data] : activity.decode(activity.Data).entries()) {
        const auto& exchange = activity.collectActivityDataList.emplace_back(make<ActivityCollectItemObj>());
        exchange->activityId = activity.BaseId;
        exchange->index = parseInt(index);
        exchange->giftObj = lookUp(*lookups_.gifts, data["gift"].asInt());
        for (const Value& reward : data["item"].items()) {
            const std::optional<CountItem> wanted = getCountItem(reward.asText(), lookups_.definitions);
            // Strings that are no reward, such as "0", add nothing to the wanted goods. An unknown
            // id does add an entry, without a definition.
            if (!wanted) continue;
            const auto& goods = exchange->itemList.emplace_back(make<ActivityCollectObj>());
            goods->itemObj = *wanted;
            goods->num = wanted->num;
        }
    }
}

void ActivityList::buildTasks(ActivityObj& activity) const {
    // As with exchanges, a second build replaces the first.
    activity.taskActivityDataList.clear();
    for (const auto& [index, data] : activity.decode(activity.Data).entries()) {
        const auto& task = activity.taskActivityDataList.emplace_back(make<ActivityTaskItemObj>());
        task->activityId = activity.BaseId;
        task->index = parseInt(index);
        task->desc = data["desc"].asInt();
        task->giftObj = lookUp(*lookups_.gifts, data["gift"].asInt());
        for (const Value& condition : data["attribute"].items()) {
            task->itemList.push_back(conditionOf(condition.asText()));
        }
    }
}

// Items are held as one stack with a number, while cards and equipment are single pieces whose ids
// are collected. Goods without a definition count 0.
void ActivityList::count(ActivityCollectObj& goods) const {
    const CountItem& wanted = goods.itemObj;
    if (wanted.item) {
        const Ref<ItemObj> stack = lookups_.getItemObj(wanted.item->BaseId);
        // Capped at the wanted number: with 10 in the stack and 3 wanted, it is 3. No stack gives
        // 0.
        goods.currNum = stack ? toInt(std::min<double>(stack->Num, goods.num)) : 0;
        return;
    }
    if (wanted.card) goods.itemIDList = firstIds(lookups_.getSameCardList(wanted.card->BaseId), goods.num);
    if (wanted.equip) goods.itemIDList = firstIds(lookups_.getSameEquipList(wanted.equip->BaseId), goods.num);
    goods.currNum = static_cast<int>(goods.itemIDList.size());
}

// Counts the goods anew from the lookups, so call it after the player's cards, items or equipment
// change. An exchange is ready when each of its goods reaches its wanted number.
const Rows<ActivityObj>& ActivityList::updateCollectActivity() {
    const auto isComplete = [](const Ref<ActivityCollectObj>& goods) { return goods->currNum >= goods->num; };
    for (const auto& activity : activities_) {
        for (const auto& exchange : activity->collectActivityDataList) {
            for (const auto& goods : exchange->itemList) count(*goods);
            exchange->isHasGet = std::ranges::all_of(exchange->itemList, isComplete);
        }
    }
    return activities_;
}

// Works out each state from the arguments alone, replacing what was there before.
const Rows<ActivityObj>& ActivityList::updateTaskActivity(const Value& attributes, const Value& claimed) {
    for (const auto& activity : activities_) {
        for (const auto& task : activity->taskActivityDataList) task->getState = stateOf(*task, attributes, claimed);
    }
    return activities_;
}

// Marks the task in place, without waiting for new data. The next `updateTaskActivity` overwrites
// this, so its `claimed` must hold the task by then.
void ActivityList::finishTaskActivity(int activityId, int index) {
    for (const auto& activity : activities_) {
        if (activity->BaseId != activityId) continue;
        for (const auto& task : activity->taskActivityDataList) {
            if (task->index == index) task->getState = ActivityTaskItemObj::kClaimed;
        }
    }
}

}  // namespace velmor::model
