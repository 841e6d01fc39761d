#pragma once

#include <string>

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor::model {

class ILoginer;

/// One entry of the build's login method list.
class LoginObj {
public:
    std::string id;
    int name = 0;            ///< The text on its button.
    std::string buttonType;  ///< The button's style; empty for a method without a button.
    std::string loginType;
    bool defaultLogin = false;  ///< Starts by itself when the login screen opens.
    Ref<ILoginer> loginer;
    Value::List loginArg;
};

}  // namespace velmor::model
