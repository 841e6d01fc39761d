/*
 * Declares the notifications of the player-versus-player modes, most of them named after the
 * gateway method whose reply they announce, with the body type fixed beside the name.
 */
#pragma once

#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/pvp/PvpState.h"

namespace velmor {

inline constexpr Topic<model::PancratiumState> PANCRATIUM_EXIT{"PANCRATIUM_EXIT"};

// The replies of the modes' methods.
inline constexpr Topic<model::ArenaState> ARENA_INFO{Protocol_AMF::getArenaInfo};
inline constexpr Topic<model::PancratiumState> ABATTOIR_INFO{Protocol_AMF::getAbattoirInfo};
// Has the same body type as `PANCRATIUM_EXIT` and `ABATTOIR_INFO`, so only the name tells a
// listener which of the three it got.
inline constexpr Topic<model::PancratiumState> ABATTOIR_LEFT{Protocol_AMF::exitAbattoir};
inline constexpr Topic<model::DomainState> DOMAIN_INFO{Protocol_AMF::getDomainInfo};
inline constexpr Topic<model::BattlegroundState> ALLWAR_INFO{Protocol_AMF::getAllwarInfo};
inline constexpr Topic<model::HonourUpdate> HONOUR_COLLECTED{Protocol_AMF::getHonour};
inline constexpr Topic<model::RankingList> RANKING_LIST{Protocol_AMF::ranking};

}  // namespace velmor
