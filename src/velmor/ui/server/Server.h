#pragma once

#include "velmor/events/LoginEvent.h"
#include "velmor/ui/base/VelmorScreen.h"

namespace velmor::model {
class ServerObj;
class UserObj;
}  // namespace velmor::model

namespace velmor::ui {

struct ServerArgs {
    Ref<model::UserObj> user;
    Ref<model::ServerObj> suggested;
    Ref<model::ServerObj> last;  ///< Null for an account without a role.
    std::vector<Ref<model::ServerObj>> servers;
};

/// The server screen: the suggested server at first, and the whole list once the player asks for it.
class Server : public VelmorScreen {
public:
    static constexpr EventType<ServerLogin> SERVER_LOGIN{"serverLogin"};
    static constexpr EventType<> BACK{"back"};

    void initData(const ServerArgs& args);

private:
    void addBackButton();
    void showPanel(const Ref<Control>& panel);
    void showServerList();
    void choose(const Ref<model::ServerObj>& server);

    ServerArgs args_;
    Ref<Control> panel_;
};

}  // namespace velmor::ui
