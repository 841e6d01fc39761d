#pragma once

#include <string>
#include <string_view>

#include "velmor/BuildSettings.h"

namespace platform {
class Device;
}

namespace velmor {

/// What the SDK proxy asks of the device at its set-up.
class DeviceUtils {
public:
    /// The id under which a phone port registers its device-utility extension.
    static constexpr std::string_view ID = build::kDeviceExtensionId;

    DeviceUtils();

    std::string getDeviceId() const;
    std::string getVersionName() const;
    /// Keeps the screen on while the app runs.
    void screenOn();

private:
    platform::Device& device_;
};

}  // namespace velmor
