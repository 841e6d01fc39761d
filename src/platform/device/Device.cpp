/*
 * Tracks the current device in one pointer, which each constructor takes and each destructor hands
 * back.
 */
#include "platform/device/Device.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

Device* currentDevice = nullptr;

}  // namespace

Device& Device::current() {
    if (!currentDevice) throw std::logic_error("no Device has been constructed");
    return *currentDevice;
}

Device::Device() : previous_(std::exchange(currentDevice, this)) {}

// Restores the device before it, so nested devices must end in reverse order.
Device::~Device() {
    currentDevice = previous_;
}

}  // namespace platform
