/*
 * Mediates for the ui::CardInfo view, with two private helpers, hearCardGrowth and hearSkills,
 * beside the onRegister override.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/card/CardInfo.h"

namespace velmor {

class CardInfoMediator : public MediatorOf<ui::CardInfo> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;

private:
    void hearCardGrowth();
    void hearSkills();
};

}  // namespace velmor
