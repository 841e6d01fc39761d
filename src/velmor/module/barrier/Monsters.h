#pragma once

#include <initializer_list>

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// The definitions of a monster group, "id|0|id". Empty seats and unknown ids are left out.
Rows<ConfigCardObj> monstersOf(std::string_view group, const Definitions& definitions);

/// The cards, then the items, that a monster may drop. An unknown id gives an entry without definition.
std::vector<CountItem> dropsOf(const ConfigCardObj& monster, const Definitions& definitions);

/// How many of the groups are a wave: neither empty nor "0".
int countWaves(std::initializer_list<std::string_view> groups);

}  // namespace velmor::model
