/*
 * Passes every request on to the shared route table, which picks the handler.
 */
#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/command/enter/RouteTable.h"

namespace velmor {

/// The screen router.
class EnterCommand : public VelmorCommand {
public:
    void execute(const EnterRequest& request) { hub<RouteTable>().run(request); }
};

}  // namespace velmor
