/*
 * Registers the AMF proxy together with its service, and binds the web and socket notifications to
 * their commands.
 */
#include "core/Manager.h"
#include "platform/mvc/Facade.h"
#include "service/Service_AMF.h"
#include "velmor/command/net/SocketCommands.h"
#include "velmor/command/net/WebRequestCommand.h"
#include "velmor/command/net/WebResultCommand.h"
#include "velmor/module/net/AMF_Module.h"

namespace velmor {

void addNetFeature(Facade& facade) {
    // The cast is to a reference, so a manager of another type throws std::bad_cast here, during
    // registration, and not at the first request.
    facade.registerProxy<model::AMF_Module>().setService(
        dynamic_cast<Service_AMF&>(Manager::require(ManagerType::amf)));

    facade.registerCommand<WebRequestCommand>(WEB_REQUEST);
    facade.registerCommand<WebResultCommand>(WEB_RESULT);
    facade.registerCommand<SocketConnectCommand>(SOCKET_CONNECT);
    facade.registerCommand<SocketRequestCommand>(SOCKET_REQUEST);
    facade.registerCommand<SocketResultCommand>(SOCKET_RESULT);
    facade.registerCommand<AskSocketLoginCommand>(ASK_SOCKET_LOGIN);
}

}  // namespace velmor
