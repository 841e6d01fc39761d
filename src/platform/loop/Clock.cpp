/*
 * Supplies real time from the system's clocks, and virtual time that moves only when slept on.
 */
#include "platform/loop/Clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// How often a sleep that can be woken asks whether it is.
constexpr double kWakeCheck = 1;

bool Clock::sleepUntil(double monotonicTime, const std::function<bool()>&) {
    sleepUntil(monotonicTime);
    return false;
}

double SystemClock::monotonic() const {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wall() const {
    return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepUntil(double monotonicTime) {
    // A time already past gives a negative duration, for which `sleep_for` returns at once.
    std::this_thread::sleep_for(Milliseconds(monotonicTime - monotonic()));
}

bool SystemClock::sleepUntil(double monotonicTime, const std::function<bool()>& isWoken) {
    for (double now = monotonic(); now < monotonicTime; now = monotonic()) {
        if (isWoken()) return true;
        // The last nap is cut to what remains: 2.5 ms before the deadline, exact naps would last
        // 1, 1 and 0.5 ms.
        sleepUntil(std::min(monotonicTime, now + kWakeCheck));
    }
    return false;
}

void VirtualClock::sleepUntil(double monotonicTime) {
    // An earlier time is ignored, so `monotonic` never goes back.
    if (monotonicTime > elapsed_) elapsed_ = monotonicTime;
}

}  // namespace platform
