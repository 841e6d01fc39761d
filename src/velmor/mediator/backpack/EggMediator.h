/*
 * Mediates the egg view, which gets its awards back through the reply callback.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/egg/Egg.h"

namespace velmor {

class EggMediator : public MediatorOf<ui::Egg> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
