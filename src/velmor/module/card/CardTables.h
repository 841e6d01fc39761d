#pragma once

#include <optional>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

class BuffObj;
class BuffSkillObj;
class CoefObj;
class ConfigCardObj;
class ConfigExpObj;
class ConfigObj;
class ItemObj;
class RankHonourObj;
class SkillObj;

/// What every card derives its values from. The rows are those of the models that read them.
struct CardTables {
    Rows<ConfigExpObj> levels;  ///< Highest first.
    Dict<SkillObj> skills;
    Dict<BuffSkillObj> buffSkills;
    Dict<BuffObj> buffs;
    Dict<ConfigObj, std::string> settings;
    Dict<CoefObj, std::string> coefs;
    Dict<RankHonourObj> ranks;

    // `Card` fills these.
    Dict<ConfigCardObj> definitions;
    std::optional<Dict<ItemObj>> items;  ///< The player's stacks, from the first role login on.

    /// Each throws a data fault when the row is missing.
    int setting(std::string_view key) const;
    const CoefObj& coef(std::string_view key) const;
    const RankHonourObj& rank(int id) const;
};

}  // namespace velmor::model
