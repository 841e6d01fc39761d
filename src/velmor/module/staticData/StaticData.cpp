/*
 * Loads the general tables from text and answers lookups and award sums from them. `reset` drops
 * the old contents, parses the tables into dictionaries by `BaseId`, lists or groups, and raises
 * the ready flag last. The role names stay raw text that is split at each request. Award sums read
 * their numbers through `requireSetting`, so a missing setting raises a data fault instead of
 * counting as 0.
 */
#include "velmor/module/staticData/StaticData.h"

#include <algorithm>

#include "platform/value/Text.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/module/equipList/ConfigEquipObj.h"
#include "velmor/module/staticData/ConfigEquipExpObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/ConfigLuckyhammerObj.h"
#include "velmor/module/staticData/ConfigObj.h"
#include "velmor/module/staticData/DomainObj.h"
#include "velmor/module/staticData/EffectObj.h"
#include "velmor/module/staticData/EquipmentrateObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/RaceObj.h"
#include "velmor/module/staticData/RankHonourObj.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor::model {
namespace {

/// The level at which each bracket of the pancratium begins.
constexpr int kBracketLevels[] = {1, 30, 50, 65, 75};

// The return type is deduced because the key type follows the row's `BaseId`: text for settings
// and coefficients, a number for the others.
template <class Row>
auto readDict(std::string_view text) {
    return byBaseId(createObjectList<Row>(text));
}

// This reverses without sorting, so the highest level comes first only if the file ascends: 1, 2,
// 3 becomes 3, 2, 1.
template <class Row>
Rows<Row> readHighestFirst(std::string_view text) {
    Rows<Row> rows = createObjectList<Row>(text);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace

StaticData::StaticData() : staticObj_(make<StaticObj>()) {
    StaticObj::ISING = false;
}

void StaticData::reset(const ConfigTables& tables) {
    // Lowered before any parsing, so that a fault on the way cannot leave the flag of an earlier
    // load standing.
    isInit_ = false;
    // Also empties the top-up groups, to which the loop below appends; otherwise a reload would
    // list the offers twice.
    rows_ = {};
    rows_.names = tables["name"];
    rows_.settings = readDict<ConfigObj>(tables["config"]);
    rows_.coefs = readDict<CoefObj>(tables["coef"]);
    rows_.ranks = readDict<RankHonourObj>(tables["rankhonour"]);
    rows_.seats = readDict<DomainObj>(tables["rankroom"]);
    rows_.equipment = readDict<ConfigEquipObj>(tables["equipment"]);
    rows_.equipLevels = readHighestFirst<ConfigEquipExpObj>(tables["equipmentexp"]);
    rows_.levels = readHighestFirst<ConfigExpObj>(tables["exp"]);
    rows_.smiths = createObjectList<EquipmentrateObj>(tables["equipmentrate"]);
    rows_.effects = readDict<EffectObj>(tables["effect"]);
    for (const auto& offer : createObjectList<TopUpObj>(tables["money"])) rows_.topUps[offer->Type].push_back(offer);
    rows_.arenaAwards = readDict<RaceObj>(tables["race"]);
    rows_.guideSteps = createObjectList<GuideObj>(tables["guide"]);
    rows_.timedEvents = createObjectList<EveryDayAcListObj>(tables["boss"]);
    rows_.eggPrizes = createObjectList<ConfigLuckyhammerObj>(tables["luckyhammer"]);
    rows_.timedAwards = createObjectList<TimingAwardObj>(tables["time"]);
    isInit_ = true;
}

ConfigObj& StaticData::requireSetting(std::string_view key) const {
    const Ref<ConfigObj> setting = lookUp(rows_.settings, key);
    if (!setting) throw DataFault("config.dat has no row " + std::string(key));
    return *setting;
}

int StaticData::getConfigValue(std::string_view key) const {
    return requireSetting(key).Value;
}

void StaticData::setConfigValue(std::string_view key, int value) {
    // The change lasts until the next `reset` builds the row anew.
    requireSetting(key).Value = value;
}

NickNameList StaticData::getNickNameList() const {
    NickNameList names;
    for (const std::string& row : split(rows_.names, "\r\n")) {
        const std::vector<std::string> fields = split(row, ",");
        // Field 0 is skipped, so the row "4,Stone" adds a surname and nothing else.
        std::size_t column = 1;
        for (auto* list : {&names.surname, &names.manName, &names.womanName}) {
            if (column < fields.size() && !fields[column].empty()) list->push_back(fields[column]);
            // Advances past an empty field too, which keeps the later names in their own lists.
            ++column;
        }
    }
    return names;
}

std::optional<GuideScript> StaticData::guide() const {
    if (rows_.guideSteps.empty()) return std::nullopt;
    GuideScript script;
    // A step of any other type is left out of the script.
    for (const auto& step : rows_.guideSteps) {
        if (step->Type == "Init") script.init.push_back(step);
        if (step->Type == "Level") script.level[step->Level].push_back(step);
    }
    return script;
}

int StaticData::getRankName(int rank, int camp) const {
    const Ref<RankHonourObj> row = lookUp(rows_.ranks, rank);
    return row ? row->nameFor(camp) : 0;
}

std::optional<std::array<int, 3>> StaticData::getArenaHonQuaConfig(int level) const {
    // Counts the brackets already begun: level 55 has passed 1, 30 and 50, so the keys below end
    // in 3. Levels from 75 up stay in bracket 5.
    const auto bracket = std::ranges::count_if(kBracketLevels, [&](int first) { return level >= first; });
    if (bracket == 0) return std::nullopt;
    const std::string number = std::to_string(bracket);
    return std::array{getConfigValue("ArenaHonQua_MixedWeak" + number),
                      getConfigValue("ArenaHonQua_MixedGeneral" + number),
                      getConfigValue("ArenaHonQua_MixedStrong" + number)};
}

int StaticData::getBattlegroundAwardGold(int level, int kills, int counterattacks) const {
    // Without a kill even the daily gold is withheld, however many counterattacks there were.
    if (kills <= 0) return 0;
    // Reading settings as double keeps the products out of integer arithmetic, where large ones
    // could overflow.
    const auto setting = [this](std::string_view key) -> double { return getConfigValue(key); };
    // Counterattacks have no gold setting of their own: they pay gold at their rate of honour.
    return toInt(setting("War_DailyGold") + setting("War_DailyGoldLv") * level + kills * setting("War_AttackGold") +
                 counterattacks * setting("War_DefenseHonour"));
}

int StaticData::getBattlegroundAwardHonour(int kills, int counterattacks) const {
    if (kills <= 0) return 0;
    const auto setting = [this](std::string_view key) -> double { return getConfigValue(key); };
    // Unlike gold, honour has no daily or level part: at rates 5 and 2, 3 kills and 4
    // counterattacks give 23.
    return toInt(kills * setting("War_AttackHonour") + counterattacks * setting("War_DefenseHonour"));
}

}  // namespace velmor::model
