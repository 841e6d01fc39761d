// The operators' activities: exchanges of goods, and tasks. An exchange may be repeated; a task is claimed once.

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Cards.h"
#include "devserver/role/Equipment.h"
#include "devserver/role/Goods.h"
#include "platform/value/Json.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

constexpr int kTextActivityOver = 31545;
constexpr int kTypeCollect = 2;
constexpr int kTypeTasks = 3;

/// The entry that the first two arguments name, of an activity that is running.
Value requireEntry(Call& call, int type) {
    const Value& activity = call.tables()["activity"].find(call.arg(0));
    require(activity["Type"] == type && activity["State"] != 0, kTextNotAllowed);
    // Both ends of the period count as running. The state is tested first, so an activity that is
    // switched off gets the general refusal even when its time is over.
    require(activity["BeginTime"].asNumber() <= call.now() && call.now() <= activity["EndTime"].asNumber(),
            kTextActivityOver);
    // The data may hold full-width commas, which JSON does not accept as separators. The
    // replacement also reaches commas inside its strings.
    const Value entries = platform::json::parse(platform::replaceAll(activity["Data"].asText(), "，", ","));
    require(!entries[call.arg(1).asInt()].isNone(), kTextNotAllowed);
    return entries[call.arg(1).asInt()];
}

// The names on the left are the ones a task's conditions can refer to.
Value attributesOf(const Role& role) {
    return Value::map({{"Level", role.level()}, {"Rank", role["Rank"]}});
}

/// Entry index to 1.
Value& claimedTasks(Call& call) {
    return call.state("activityTasks").edit(call.arg(0).asText());
}

// Reads "name|sign|number". With level 35, "Level|>|30" has an excess of 5 and holds, while
// "Level|=|30" does not. The sign must equal one of the three exactly, so ">=" holds for no value.
bool holds(const std::string& condition, const Value& attributes) {
    const auto fields = platform::split(condition, "|");
    const double excess = attributes[fields.at(0)].asNumber() - platform::parseNumber(fields.at(2));
    return fields[1] == (excess > 0 ? ">" : excess < 0 ? "<" : "=");
}

Value tasksInfo(Call& call) {
    // Before the first claim there is no record, and the reply then carries false in its place.
    const Value claimed = claimedTasks(call);
    return Value::map(
        {{"attribute", attributesOf(Role(call))}, {"activity", claimed.isNone() ? Value(false) : claimed}});
}

Value claimTask(Call& call) {
    const Role role(call);
    const Value task = requireEntry(call, kTypeTasks);
    const int index = call.arg(1).asInt();
    // One failed condition is enough to refuse the claim.
    for (const Value& condition : task["attribute"].items())
        require(holds(condition.asText(), attributesOf(role)), kTextNotAllowed);
    require(claimedTasks(call)[index] != 1, kTextNotAllowed);
    // Marked under the activity's id and the entry's index, so the check above refuses a second
    // claim of the same entry.
    claimedTasks(call).set(std::to_string(index), 1);
    grantGift(role, task["gift"]);
    return Value::map({{"activityId", call.arg(0)}, {"index", index}});
}

/// Takes `count` of the offered cards or pieces that are of that definition.
template <class Bag>
void takeOffered(Bag bag, const Value& offered, int definitionId, int count) {
    for (const Value& id : offered.items()) {
        // Offered ids that are not held, or are of another definition, are passed over rather than
        // refused. Once the count is reached the rest of the offer is kept by the role.
        if (count == 0 || !bag.has(id) || bag.definition(id)["BaseId"] != definitionId) continue;
        bag.remove(id);
        --count;
    }
    require(count == 0, kTextNotAllowed);
}

Value exchangeGoods(Call& call) {
    const Role role(call);
    const Value entry = requireEntry(call, kTypeCollect);
    // Each line of the price reads "kind|id|count": kind 0 is a card, 1 an item, 2 a piece of
    // equipment. Items are taken by id alone, but cards and pieces differ from one another, so the
    // client lists in the third argument which ones it gives up.
    for (const Value& goods : entry["item"].items()) {
        const auto fields = platform::split(goods.asText(), "|");
        const int id = platform::parseInt(fields.at(1));
        const int count = platform::parseInt(fields.at(2));
        if (fields[0] == "0") takeOffered(Cards(role), call.arg(2)["card"], id, count);
        if (fields[0] == "1") takeItem(role, id, count);
        if (fields[0] == "2") takeOffered(Equipment(role), call.arg(2)["equipment"], id, count);
    }
    grantGift(role, entry["gift"]);
    return Value::map({{"giftId", entry["gift"]}});
}

}  // namespace

void addActivityService(Services& services) {
    services.method(Protocol_AMF::getExchangeInfo, tasksInfo);
    services.method(Protocol_AMF::activityTask, claimTask);
    services.method(Protocol_AMF::activityCollect, exchangeGoods);
}

}  // namespace devserver
