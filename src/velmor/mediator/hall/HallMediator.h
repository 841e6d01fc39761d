/*
 * Binds the ui::Hall view to its routes, requests, sound settings and chat lines.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/hall/Hall.h"

namespace velmor {

class HallMediator : public MediatorOf<ui::Hall> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
