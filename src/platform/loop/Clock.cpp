#include "platform/loop/Clock.h"

#include <chrono>
#include <thread>

namespace platform {

using Milliseconds = std::chrono::duration<double, std::milli>;

double SystemClock::monotonic() const {
    return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::wall() const {
    return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepUntil(double monotonicTime) {
    std::this_thread::sleep_for(Milliseconds(monotonicTime - monotonic()));
}

void VirtualClock::sleepUntil(double monotonicTime) {
    if (monotonicTime > elapsed_) elapsed_ = monotonicTime;
}

}  // namespace platform
