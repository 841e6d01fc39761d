/*
 * Serves ui::CardIntensify as its view, although the events it hears are declared by
 * ui::CardItemInfo.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/cardList/CardIntensify.h"

namespace velmor {

class CardListMediator : public MediatorOf<ui::CardIntensify> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
