#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/display/Geometry.h"
#include "platform/event/Event.h"

namespace velmor::HallEvent {

// The hall's controls bubble these to its mediator. The buildings:
inline constexpr EventType<> BARRIER{"barrier"};
inline constexpr EventType<> ARENA{"arena"};
inline constexpr EventType<> TOWER{"tower"};
inline constexpr EventType<> BATTLEGROUND{"battleground"};
inline constexpr EventType<> PANCRATIUM{"pancratium"};
inline constexpr EventType<> AREA{"area"};
inline constexpr EventType<> SMITHY{"smithy"};
inline constexpr EventType<> ALTAR{"altar"};

// The nav bar and the chat ticker.
inline constexpr EventType<> MALL{"mall"};
inline constexpr EventType<> CARD{"card"};
inline constexpr EventType<> FORMATION{"formation"};
inline constexpr EventType<> ITEM{"item"};
inline constexpr EventType<> TASK{"task"};
inline constexpr EventType<> RANKING{"ranking"};
inline constexpr EventType<> FRIEND{"friend"};
inline constexpr EventType<> CHAT{"chat"};

// The event column.
inline constexpr EventType<> GET_GOLD{"getGold"};
inline constexpr EventType<> ACTIVITY_GIFT{"activityGift"};
inline constexpr EventType<> ACTIVITY_EVERY_DAY{"activityEveryDay"};
inline constexpr EventType<> WEEK_ACTIVITY{"weekActivity"};
inline constexpr EventType<> GOLD_ACTIVITY{"goldActivity"};
inline constexpr EventType<> EGG{"egg"};
inline constexpr EventType<> EMAIL{"email"};
inline constexpr EventType<> TIMING_AWARD{"timingAward"};

// The player panel.
inline constexpr EventType<> TOPUP{"topup"};
inline constexpr EventType<> TOPUP_AWARD{"topupAward"};
inline constexpr EventType<> VIP{"vip"};
inline constexpr EventType<> UPGRADE_RANK{"upgradeRank"};

// The settings popups, which raise them on the nav bar. The switches carry the new volume.
inline constexpr EventType<> ANNOUNCEMENT{"announcement"};
inline constexpr EventType<> HANDBOOK{"handbook"};
inline constexpr EventType<> LOGOUT{"logout"};
inline constexpr EventType<double> MUSIC_SWITCH{"musicSwitch"};
inline constexpr EventType<double> SFX_SWITCH{"sfxSwitch"};
inline constexpr EventType<std::string> INVITATION_CODE{"invitationCode"};

/// The tutorial raises these two on the stage: whether the map ignores drags, and what to bring to the middle. The
/// rectangle is in stage coordinates, as if the map were unmoved.
inline constexpr EventType<bool> MAP_LOCK{"mapLock"};
inline constexpr EventType<Rect> MAP_MOVE{"mapMove"};

}  // namespace velmor::HallEvent
