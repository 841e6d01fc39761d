#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/event/Callback.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/net/Protocol_AMF.h"

/// The notifications of the road from launch to the hall.
namespace velmor {

struct UserLogin {
    std::string type;  ///< Of the login method.
    Value::List arg;
};

/// An account that a login method has signed in.
struct AccountLogin {
    std::string type;  ///< Of the login method.
    std::string token;
    Value id;
};

struct ServerLogin {
    std::string token;
    int rid = 0;  ///< 0 when the account has no role on that server.
    int serverID = 0;
};

/// With what to do once the start-up files are in and the server has given its login settings.
inline constexpr Topic<Callback<>> INIT_LOGIN{"InitLoginCommand"};
inline constexpr Topic<UserLogin> USER_LOGIN{"UserLoginCommand"};
inline constexpr Topic<AccountLogin> INIT_USER_INFO{"InitUserInfoCommand"};
inline constexpr Topic<> LOAD_ASSETS{"LoadAssetsCommand"};
inline constexpr Topic<ServerLogin> SERVER_LOGIN{"ServerLoginCommand"};
inline constexpr Topic<Value> ROLE_LOGIN{Protocol_AMF::roleLogin};
inline constexpr Topic<> ROLE_LEAVE{"RoleLeaveCommand"};

}  // namespace velmor
