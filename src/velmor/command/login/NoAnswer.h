#pragma once

#include "core/text/Langage.h"
#include "velmor/events/AlertEvent.h"

namespace velmor {

/// Tells the player that a step of the login got no answer that can be used.
inline void warnOfNoAnswer() {
    constexpr int kTextNoConnection = 2018;
    showAlert({AlertEvent::WARNING_TIPS, tr(kTextNoConnection)});
}

}  // namespace velmor
