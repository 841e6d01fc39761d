#pragma once

#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class LoginObj;
}

namespace velmor::ui {

struct LoginListArgs {
    std::vector<Ref<model::LoginObj>> methods;
};

/// The login screen: a button for each login method.
class LoginList : public VelmorScreen {
public:
    /// With the type of the chosen method.
    static constexpr EventType<std::string> USER_LOGIN{"userLogin"};

    void initData(const LoginListArgs& args);

private:
    void addButtons(const std::vector<Ref<model::LoginObj>>& methods);
};

}  // namespace velmor::ui
