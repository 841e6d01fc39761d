/*
 * Mediates the play view, the step between choosing a level and its formation.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/play/Play.h"

namespace velmor {

class PlayMediator : public MediatorOf<ui::Play> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
