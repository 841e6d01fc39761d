/*
 * Declares the mediator of `ui::Ranking`, with its requests wired in `onRegister`.
 */
#pragma once

#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/ui/ranking/Ranking.h"

namespace velmor {

class RankingMediator : public MediatorOf<ui::Ranking> {
public:
    using MediatorOf::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
