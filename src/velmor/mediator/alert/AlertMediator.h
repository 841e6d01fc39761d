#pragma once

#include "velmor/mediator/base/BaseMediator.h"

namespace velmor {

/// Shows every alert. Each is a popup of its own, which is neither queued nor remembered.
class AlertMediator : public MultiMediator {
public:
    using MultiMediator::MultiMediator;

protected:
    void onRegister() override;
};

}  // namespace velmor
