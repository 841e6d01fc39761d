/*
 * Gives the card display a mediator that adds no listeners of its own.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/showCard/ShowCard.h"

namespace velmor {

class ShowCardMediator : public MediatorOf<ui::ShowCard> {
public:
    using MediatorOf::MediatorOf;
};

}  // namespace velmor
