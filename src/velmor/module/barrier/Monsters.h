#pragma once

#include <initializer_list>

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// The definitions of a monster group, "id|0|id". Empty seats and unknown ids are left out.
Rows<ConfigCardObj> monstersOf(std::string_view group, const Definitions& definitions);

/// The cards, then the items, that a monster may drop. An unknown id gives an entry without definition.
std::vector<CountItem> dropsOf(const ConfigCardObj& monster, const Definitions& definitions);

/// Whether a group left empty in the table is a wave all the same: it is in a campaign level, not in a tower level.
enum class EmptyGroup { isAWave, isNoWave };

/// How many of the groups are a wave: every one that is not "0", and not empty either unless `empty` says so.
int countWaves(std::initializer_list<std::string_view> groups, EmptyGroup empty);

}  // namespace velmor::model
