#pragma once

#include <optional>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

class ConfigCardObj;
class ConfigEquipObj;
class ConfigItemObj;

/// A counted reward. At most one of the three definitions is set; none, when the tables lack the id.
struct CountItem {
    Ref<ConfigCardObj> card;
    Ref<ConfigItemObj> item;
    Ref<ConfigEquipObj> equip;
    int num = 0;

    bool hasDefinition() const { return card || item || equip; }
};

/// The definitions that reward strings name. A kind that a table never uses may be left out.
struct Definitions {
    const Dict<ConfigCardObj>* cards = nullptr;
    const Dict<ConfigItemObj>* items = nullptr;
    const Dict<ConfigEquipObj>* equips = nullptr;
};

/// Reads "kind|id|num", where kind 0 is a card, 1 an item and 2 equipment. "0", and any other kind, is no reward.
std::optional<CountItem> getCountItem(std::string_view reward, const Definitions& definitions);

}  // namespace velmor::model
