/*
 * Passes device queries and the request to keep the screen on through to the platform's current
 * device, which is fetched once at construction.
 */
#include "velmor/sdk/DeviceUtils.h"

#include "platform/device/Device.h"

namespace velmor {

DeviceUtils::DeviceUtils() : device_(platform::Device::current()) {}

std::string DeviceUtils::getDeviceId() const {
    return device_.deviceId();
}

std::string DeviceUtils::getVersionName() const {
    return device_.versionName();
}

void DeviceUtils::screenOn() {
    device_.keepScreenOn();
}

}  // namespace velmor
