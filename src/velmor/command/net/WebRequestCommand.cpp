/*
 * Gives each request one of three ends: dropped, blocked by its pre-check, or passed to the AMF
 * module. The first two are reported through `reportUnsent` with their reason, so no request
 * vanishes without a report.
 */
#include "velmor/command/net/WebRequestCommand.h"

#include "core/Hub.h"
#include "platform/device/Device.h"
#include "velmor/command/net/PreCheckTable.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/net/AMF_Module.h"

namespace velmor {

void WebRequestCommand::execute(const WebRequest& request) {
    // Tested before the pre-checks, so on a desktop run an error report never reaches the table or
    // the server.
    if (request.protocol == Protocol_AMF::flashError && Device::current().isDesktopRun()) {
        return model::reportUnsent(request, NoReply::dropped);
    }
    if (hub<PreCheckTable>().stops(request.protocol, request.data)) {
        // The caller may have counted the busy popup up itself.
        send(NET_LOADING_REMOVE_VIEW);
        return model::reportUnsent(request, NoReply::blocked);
    }
    proxy<model::AMF_Module>().request(request);
}

}  // namespace velmor
