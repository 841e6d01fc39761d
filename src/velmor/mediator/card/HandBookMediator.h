/*
 * Gives the ui::HandBook view a mediator that adds no handlers itself.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/handBook/HandBook.h"

namespace velmor {

class HandBookMediator : public MediatorOf<ui::HandBook> {
public:
    using MediatorOf::MediatorOf;
};

}  // namespace velmor
