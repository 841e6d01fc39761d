#pragma once

#include "core/Platform.h"
#include "platform/mvc/Command.h"

namespace velmor {

class IService;

/// The base of the game's commands. Models are at hand as `proxy<model::User>()`, views through `createMediator`
/// (velmor/mediator/ScreenRegistry.h).
class VelmorCommand : public Command {
protected:
    static IService& service_AMF();
    static IService& service_SOCKET();
};

}  // namespace velmor
