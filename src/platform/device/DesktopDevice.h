#pragma once

#include <map>
#include <string>

#include "platform/device/Device.h"

namespace platform {

/// A desktop computer standing in for a phone or tablet. It has no push service: reminders are kept, never shown.
class DesktopDevice : public Device {
public:
    struct Options {
        std::string appFolder;      ///< Empty for the folder of the executable.
        std::string storageFolder;  ///< Empty for the user's own data folder.
        std::string versionName = "1.0.0";
        bool isDesktopRun = false;
        bool isPhone = false;
    };

    explicit DesktopDevice(Options options);

    bool isDesktopRun() const override { return options_.isDesktopRun; }
    bool isTablet() const override { return !options_.isPhone; }
    std::string appFolder() const override { return options_.appFolder; }
    std::string storageFolder() const override { return options_.storageFolder; }
    std::string deviceId() const override;
    std::string versionName() const override { return options_.versionName; }
    void keepScreenOn() override;
    void openUrl(const std::string& url) override;

    void registerForPush(const std::string&) override {}
    void scheduleReminder(const Reminder& reminder) override { reminders_[reminder.id] = reminder; }
    void cancelReminder(int id) override { reminders_.erase(id); }

    const std::map<int, Reminder>& reminders() const { return reminders_; }

private:
    Options options_;
    std::map<int, Reminder> reminders_;
};

}  // namespace platform
