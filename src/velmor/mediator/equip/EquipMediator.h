/*
 * Extends EquipBagMediator for the ui::Equip view with handlers for a card's own pieces.
 */
#pragma once

#include "velmor/mediator/equip/EquipBagMediator.h"
#include "velmor/ui/equip/Equip.h"

namespace velmor {

class EquipMediator : public EquipBagMediator<ui::Equip> {
public:
    using EquipBagMediator::EquipBagMediator;

protected:
    void onRegister() override;
};

}  // namespace velmor
