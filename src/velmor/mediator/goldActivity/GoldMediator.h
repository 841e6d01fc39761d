/*
 * Binds the ui::GoldActivity view to the handler that asks for gold.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/goldActivity/GoldActivity.h"

namespace velmor {

class GoldMediator : public MediatorOf<ui::GoldActivity> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
