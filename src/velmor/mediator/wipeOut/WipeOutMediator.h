/*
 * Declares the mediator of `ui::WipeOut`, with its orders wired in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/wipeOut/WipeOut.h"

namespace velmor {

class WipeOutMediator : public MediatorOf<ui::WipeOut> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
