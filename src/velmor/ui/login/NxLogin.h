#pragma once

#include "component/GPopup.h"
#include "velmor/events/LoginEvent.h"

namespace platform {
class TextInput;
}

namespace velmor::model {
class LoginObj;
}

namespace velmor::ui {

struct NxLoginArgs {
    Ref<model::LoginObj> method;
};

/// The own-account login: a user name and a password, over the login screen.
class NxLogin : public GPopup {
public:
    static constexpr EventType<UserLogin> USER_LOGIN{"userLogin"};
    static constexpr EventType<> USER_REGISTER{"userRegister"};

    NxLogin();
    void initData(const NxLoginArgs& args);

private:
    void addButtons(GSpriteUI& column);
    void logIn();

    std::string loginType_;
    Ref<TextInput> userName_;
    Ref<TextInput> password_;
};

}  // namespace velmor::ui
