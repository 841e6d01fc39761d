/*
 * Declares the mediator of `ui::TimingAward`, which wires its one event in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/timingAward/TimingAward.h"

namespace velmor {

class TimingAwardMediator : public MediatorOf<ui::TimingAward> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
