#pragma once

#include <algorithm>
#include <functional>

#include "platform/loop/Clock.h"

/// Takes no real time. A sleep that can be woken first runs `meanwhile`, as the world goes on while a real clock
/// waits, then asks once whether it is woken; a woken one ends a millisecond in.
class WakeableClock final : public platform::Clock {
public:
    static constexpr double kWokenAfter = 1;

    double monotonic() const override { return now; }
    double wall() const override { return now; }
    void sleepUntil(double time) override { now = std::max(now, time); }
    bool sleepUntil(double time, const std::function<bool()>& isWoken) override {
        ++waits;
        if (meanwhile) meanwhile();
        if (now >= time || !isWoken()) {
            sleepUntil(time);
            return false;
        }
        now = std::min(now + kWokenAfter, time);
        return true;
    }

    std::function<void()> meanwhile;
    double now = 0;
    int waits = 0;
};
