#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A local notification that the device shows at its time, whether or not the app is running.
struct Reminder {
    std::string message;
    int64_t timestamp = 0;  ///< Unix seconds
    std::string title;
    int recurrenceType = 0;
    int id = 0;  ///< A later reminder replaces an earlier one of the same id.
};

/// What the app needs of the machine that it runs on. Each port implements it once.
class Device {
public:
    /// The device of this run: the one constructed last. Whoever starts the app keeps it alive.
    static Device& current();

    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    /// A developer's run, which reports no errors to the server and may update the shipped assets in place.
    virtual bool isDesktopRun() const = 0;
    /// A tablet shows the whole stage; a phone fills its screen and cuts off the rest.
    virtual bool isTablet() const = 0;

    /// Where the app is installed, and where it may keep files. Each holds a folder "assets".
    virtual std::string appFolder() const = 0;
    virtual std::string storageFolder() const = 0;

    virtual std::string deviceId() const = 0;
    virtual std::string versionName() const = 0;
    virtual void keepScreenOn() = 0;
    /// Hands the address to the device's browser.
    virtual void openUrl(const std::string& url) = 0;

    virtual void registerForPush(const std::string& projectId) = 0;
    virtual void scheduleReminder(const Reminder& reminder) = 0;
    virtual void cancelReminder(int id) = 0;

private:
    Device* previous_;
};

}  // namespace platform
