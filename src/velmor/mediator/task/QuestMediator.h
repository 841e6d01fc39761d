#pragma once

#include "velmor/mediator/base/SingleMediator.h"

namespace velmor {

/// The mediator of a popup of quest rows: a row's claim goes to the server, whose answer changes the quest lists, and
/// every change of those lists redraws the popup. Made for the quest popup and the seven-day popup.
template <class QuestView>
class QuestMediator : public MediatorOf<QuestView> {
public:
    using MediatorOf<QuestView>::MediatorOf;

protected:
    void onRegister() override;
};

}  // namespace velmor
