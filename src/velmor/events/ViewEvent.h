#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Event.h"

/// Events that any view may bubble, and that the shell controller turns into notifications. See also `raiseAlert`.
namespace velmor {

namespace model {
class CardObj;
class ConfigCardObj;
class ConfigEquipObj;
class EquipObj;
}  // namespace model

inline constexpr EventType<> GO_TO_MALL{"GoMall"};
inline constexpr EventType<> GO_TO_TOPUP{"GoTopup"};

/// These open the detail popup. The numbers are the item's, the buff skill's and the gift's id.
inline constexpr EventType<Ref<model::EquipObj>> VIEW_EQUIP_DETAIL{"viewEquipDiatilInfo"};
inline constexpr EventType<int> VIEW_ITEM_DETAIL{"viewItemDiatilInfo"};
inline constexpr EventType<Ref<model::CardObj>> VIEW_CARD_DETAIL{"viewCardDiatilInfo"};
inline constexpr EventType<std::string> VIEW_HELP_DETAIL{"viewHelpDiatilInfo"};
inline constexpr EventType<int> VIEW_BUFF_DETAIL{"viewBuffDiatilInfo"};
inline constexpr EventType<int> VIEW_GIFT_DETAIL{"viewGiftDiatilInfo"};
/// The first and the third again, for a definition.
inline constexpr EventType<Ref<model::ConfigEquipObj>> VIEW_CONFIG_EQUIP_DETAIL{VIEW_EQUIP_DETAIL.name};
inline constexpr EventType<Ref<model::ConfigCardObj>> VIEW_CONFIG_CARD_DETAIL{VIEW_CARD_DETAIL.name};

}  // namespace velmor
