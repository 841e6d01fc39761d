/*
 * Declares the mediator of `ui::Server`, which does its wiring in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/server/Server.h"

namespace velmor {

class ServerMediator : public MediatorOf<ui::Server> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
