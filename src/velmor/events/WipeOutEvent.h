#pragma once

#include "platform/mvc/Notification.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/wipeOut/SweepReward.h"

namespace velmor {

struct WipeoutOrder {
    enum class State { start, stop };

    State state = State::stop;
    int count = 0;  ///< The runs asked for by a start.
};

inline constexpr Topic<WipeoutOrder> WIPEOUT{"WipeoutCommand"};
/// The reply of one sweep run.
inline constexpr Topic<model::SweepReward> SWEPT{Protocol_AMF::sweep};

}  // namespace velmor
