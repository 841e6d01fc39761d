/*
 * Binds the ui::DetailInfo view to the handlers that add and remove equipment.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/detailInfo/DetailInfo.h"

namespace velmor {

class DetailInfoMediator : public MediatorOf<ui::DetailInfo> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
