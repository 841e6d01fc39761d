#pragma once

#include "velmor/events/FriendEvent.h"

namespace velmor {

/// The players whose captain may join the fight for that level. Each has a `Captain`.
struct HelpList {
    int barrier_id = 0;
    FriendList friendList;
};

inline constexpr Topic<HelpList> HELP_LIST{Protocol_AMF::getHelpList};

}  // namespace velmor
