/*
 * Turns the view's start and stop into `WIPEOUT` orders, of which only the start sets a count, and
 * shows each sweep's reward.
 */
#include "velmor/mediator/wipeOut/WipeOutMediator.h"

#include "velmor/events/WipeOutEvent.h"

namespace velmor {

void WipeOutMediator::onRegister() {
    listen(view(), View::START_WIPE_OUT, [](int count) { send(WIPEOUT, {WipeoutOrder::State::start, count}); });
    listen(view(), View::STOP_WIPE_OUT, [] { send(WIPEOUT, {WipeoutOrder::State::stop}); });

    addEvent(SWEPT, [this](const model::SweepReward& reward) { view().retSweep(reward); });
}

}  // namespace velmor
