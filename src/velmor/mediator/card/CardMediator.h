/*
 * Binds the ui::CardList view to the sell and decompose handlers set in onRegister.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/cardList/CardList.h"

namespace velmor {

class CardMediator : public MediatorOf<ui::CardList> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
