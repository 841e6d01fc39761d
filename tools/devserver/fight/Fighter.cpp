/*
 * Turns stored cards and monster definitions into the same `Fighter` shape, so a fight need not
 * know where one came from. A role's fighters take record, stats and pieces through `Cards`;
 * monsters go through the free functions `cardRecord` and `cardStats` and wear nothing. Both start
 * at the MaxHP of the stats just built.
 */
#include "devserver/fight/Fighter.h"

#include "devserver/role/Cards.h"
#include "platform/value/Text.h"

namespace devserver {
namespace {

constexpr int kSeatsFromTheMiddle[kSeatsASide] = {5, 2, 1, 3, 4, 6, 8, 7, 9};

}  // namespace

// The order of this list is the format that `fromValue` reads back by index, so change both
// together.
Value Fighter::toValue() const {
    return Value::list({id, seat, record, stats, pieces, buffSkill, hp});
}

Fighter Fighter::fromValue(const Value& kept) {
    return {kept[0].asText(), kept[1].asInt(), kept[2], kept[3], kept[4], kept[5].asInt(), kept[6].asInt()};
}

Fighter fighterOf(const Role& role, const Value& cardId, int seat) {
    const Cards cards(role);
    const Value stats = cards.stats(cardId);
    return {.id = cardId.asText(),
            .seat = seat,
            .record = cards.record(cardId),
            .stats = stats,
            .pieces = cards.wornPieces(cardId),
            .buffSkill = cards.get(cardId, CardField::BuffId).asInt(),
            .hp = stats["MaxHP"].asInt()};
}

Team teamOf(const Role& role) {
    Team team;
    for (const auto& [position, id] : Cards(role).team().entries()) {
        team.push_back(fighterOf(role, id, platform::parseInt(position)));
    }
    return team;
}

Fighter monsterOf(const Tables& tables, const Value& definitionId, int level, int seat) {
    const Value record = cardRecord(tables, definitionId, level);
    const Value stats = cardStats(tables, record);
    const auto buffSkills = platform::split(tables["card"].find(definitionId)["BuffSkill"].asText(), "|");
    return {.id = "monster" + std::to_string(seat),
            .seat = seat,
            .record = record,
            .stats = stats,
            .pieces = Value::map(),
            .buffSkill = buffSkills.empty() ? 0 : platform::parseInt(buffSkills.front()),
            .hp = stats["MaxHP"].asInt()};
}

Team monstersOf(const Tables& tables, const Value& group, int level) {
    const auto ids = platform::split(group.asText(), "|");
    Team team;
    for (int i = 0; i < std::ssize(ids) && i < kSeatsASide; ++i) {
        // A zero leaves its place empty but still uses up its index: "12|0|15" puts monsters on
        // seats 5 and 1, not 5 and 2. Nine entries map straight to seats 1 to 9.
        const int seat = ids.size() == kSeatsASide ? i + 1 : kSeatsFromTheMiddle[i];
        if (const int id = platform::parseInt(ids[i]); id != 0) team.push_back(monsterOf(tables, id, level, seat));
    }
    return team;
}

}  // namespace devserver
