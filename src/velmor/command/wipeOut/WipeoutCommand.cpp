/*
 * Passes a start or stop order to the sweep model, and drops it when no such model is registered.
 */
#include "velmor/command/wipeOut/WipeoutCommand.h"

#include "velmor/module/wipeOut/WipeOutBase.h"

namespace velmor {

void WipeoutCommand::execute(const WipeoutOrder& order) {
    auto* sweep = findProxy<model::WipeOutBase>();
    if (!sweep) return;
    if (order.state == WipeoutOrder::State::start) {
        sweep->startWipeOut(order.count);
    } else {
        sweep->stopWipeOut();
    }
}

}  // namespace velmor
