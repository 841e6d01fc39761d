#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class FriendObj;
}

using FriendList = std::vector<Ref<model::FriendObj>>;

/// The replies that come as lists of players. After a deletion, the friends who are left.
inline constexpr Topic<FriendList> FRIEND_LIST{Protocol_AMF::getFriendList};
inline constexpr Topic<FriendList> FRIEND_REQUESTS{Protocol_AMF::getRequestList};
inline constexpr Topic<FriendList> FRIEND_SEARCH{Protocol_AMF::findFriend};
inline constexpr Topic<FriendList> FRIEND_DELETED{Protocol_AMF::delFriend};
/// A friend has left the list.
inline constexpr Topic<> FRIEND_UPDATE_DATA{"FRIEND_UPDATE_DATA"};

}  // namespace velmor
