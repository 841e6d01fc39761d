/*
 * Extends EquipBagMediator for the ui::Smithy view with the smithy's own two requests.
 */
#pragma once

#include "velmor/mediator/equip/EquipBagMediator.h"
#include "velmor/ui/smithy/Smithy.h"

namespace velmor {

class SmithyMediator : public EquipBagMediator<ui::Smithy> {
public:
    using EquipBagMediator::EquipBagMediator;

protected:
    void onRegister() override;
};

}  // namespace velmor
