/*
 * Declares the mediator of `ui::Mall`, whose events are wired in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/mall/Mall.h"

namespace velmor {

class MallMediator : public MediatorOf<ui::Mall> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
