#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

/// The accounts that the game's own account service keeps.
namespace velmor {

struct Registration {
    std::string username;
    std::string password;
    std::string password2;  ///< The repetition.
};

inline constexpr Topic<Registration> USER_REGISTER{"UserRegisterCommand"};
inline constexpr Topic<> REGISTER_USER_REMOVE_VIEW{"REGISTER_USER_REMOVE_VIEW"};

/// The arguments with which an own-account login method signs an account in.
inline Value::List credentials(const std::string& username, const std::string& password) {
    return {username, password, 1};
}

}  // namespace velmor
