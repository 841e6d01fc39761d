#pragma once

#include <utility>

#include "velmor/events/NetEvent.h"
#include "velmor/events/PvpEvent.h"

namespace velmor {

/// Collects the honour of the player's room or seat. `show` hears what is left, and nothing when no reply comes.
template <class Function>
WebRequest honourRequest(int type, platform::Owned<Function> show) {
    return {.protocol = Protocol_AMF::getHonour,
            .data = {type},
            .callback = onReply(HONOUR_COLLECTED, std::move(show)),
            .isLoading = true};
}

}  // namespace velmor
