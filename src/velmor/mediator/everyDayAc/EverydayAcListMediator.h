/*
 * Binds the ui::EveryDayAcList view to the handler that opens a chosen activity.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/everyDayAc/EveryDayAcList.h"

namespace velmor {

class EverydayAcListMediator : public MediatorOf<ui::EveryDayAcList> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
