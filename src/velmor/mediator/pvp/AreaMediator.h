/*
 * Declares the mediator of `ui::Area`, with its listeners set up in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/area/Area.h"

namespace velmor {

class AreaMediator : public MediatorOf<ui::Area> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
