/*
 * Turns the "|"-joined text of the tables into monster definitions, possible drops and wave
 * counts. Ids are resolved against the definitions passed in, and nothing is kept between calls.
 */
#include "velmor/module/barrier/Monsters.h"

#include <algorithm>

#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/module/card/ConfigCardObj.h"

namespace velmor::model {
namespace {

constexpr std::size_t kFieldsOfADrop = 3;

std::vector<int> droppedIds(std::string_view dropInfo) {
    std::vector<int> ids;
    // Without this, "0" would be read as a drop with id 0.
    if (dropInfo == "0") return ids;
    const std::vector<std::string> fields = split(dropInfo, "|");
    // Only the first field of each group of three is an id: "5|1|20|8|1|30" gives 5 and 8.
    for (std::size_t i = 0; i < fields.size(); i += kFieldsOfADrop) ids.push_back(parseInt(fields[i]));
    return ids;
}

}  // namespace

Rows<ConfigCardObj> monstersOf(std::string_view group, const Definitions& definitions) {
    Rows<ConfigCardObj> monsters;
    for (const std::string& seat : split(group, "|")) {
        const int id = parseInt(seat);
        if (id == 0) continue;
        // An unknown id is dropped here, so callers may dereference every monster in the result.
        if (auto monster = lookUp(*definitions.cards, id)) monsters.push_back(std::move(monster));
    }
    return monsters;
}

std::vector<CountItem> dropsOf(const ConfigCardObj& monster, const Definitions& definitions) {
    std::vector<CountItem> drops;
    // The lookup result is stored unchecked, so an entry's `card` or `item` may be null.
    for (const int id : droppedIds(monster.CardDropInfo)) drops.push_back({.card = lookUp(*definitions.cards, id)});
    for (const int id : droppedIds(monster.ItemDropInfo)) drops.push_back({.item = lookUp(*definitions.items, id)});
    return drops;
}

int countWaves(std::initializer_list<std::string_view> groups, EmptyGroup empty) {
    const auto isWave = [empty](std::string_view group) {
        // "0" is never a wave; `empty` decides about "" alone.
        return group != "0" && (!group.empty() || empty == EmptyGroup::isAWave);
    };
    return static_cast<int>(std::ranges::count_if(groups, isWave));
}

}  // namespace velmor::model
