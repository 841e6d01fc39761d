#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class UserObj;
}

inline constexpr Topic<Value> SERVER_LIST{Protocol_AMF::getServerList};
/// With the whole reply of the role login.
inline constexpr Topic<Value> INIT_ROLE_INFO{"InitRoleInfoCommand"};
/// The account's token has been set.
inline constexpr Topic<Ref<model::UserObj>> UPDATE_UREROBJ_DATA{"UPDATE_UREROBJ_DATA"};

}  // namespace velmor
