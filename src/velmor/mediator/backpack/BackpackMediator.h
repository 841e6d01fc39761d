/*
 * Mediates the backpack view and holds no state about the items it handles.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/backpack/Backpack.h"

namespace velmor {

class BackpackMediator : public MediatorOf<ui::Backpack> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
