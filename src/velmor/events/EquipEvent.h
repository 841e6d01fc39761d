#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

namespace velmor {

namespace model {
class EquipObj;
}

struct EquipListUpdate {
    const std::vector<Ref<model::EquipObj>>& equipList;  ///< The live list.
    Ref<model::EquipObj> equipObj;                       ///< The one added or removed.
};

/// With a map from Id to record.
inline constexpr Topic<Value> INIT_EQUIP_LIST{"InitEquipListCommand"};
/// Asks the server to put the bag in order.
inline constexpr Topic<> CLEANUP_EQUIP_LIST{"CleanupEquipListCommand"};
inline constexpr Topic<> SELL_EQUIP_LIST{"SellEquipListCommand"};
inline constexpr Topic<EquipListUpdate> EQUIPLIST_UPDATE_DATA{"EQUIPLIST_UPDATE_DATA"};
/// The smithy's keeper has changed. Nothing sends it.
inline constexpr Topic<> SMITHY_UPDATE_NPC{"SMITHY_UPDATE_NPC"};
/// With what the upgraded piece may still devour.
inline constexpr Topic<std::vector<Ref<model::EquipObj>>> EQUIP_UPGRADE_FINISH{"EQUIP_UPGRADE_FINISH"};

}  // namespace velmor
