/*
 * Mediates the tips view, which is driven by notifications rather than its own events.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/tipsInfo/TipsInfo.h"

namespace velmor {

class TipsInfoMediator : public MediatorOf<ui::TipsInfo> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
