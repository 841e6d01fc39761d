/*
 * Binds the ui::Guide view to step recording and to visibility and alert notifications.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/guide/Guide.h"

namespace velmor {

class GuideMediator : public MediatorOf<ui::Guide> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
