#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "platform/device/DesktopDevice.h"
#include "platform/storage/Files.h"

/// A fresh folder that goes with this object.
class TempFolder {
public:
    TempFolder() : path_(testing::TempDir() + "velmor-XXXXXX") {
        if (!::mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { platform::files::removeAll(path_); }

    std::string operator/(std::string_view name) const { return platform::files::join(path_, name); }

private:
    std::string path_;
};

/// The current device, with an empty app folder and an empty storage folder.
class TestDevice : private TempFolder, public platform::DesktopDevice {
public:
    explicit TestDevice(bool isDesktopRun = false)
        : DesktopDevice(
              {.appFolder = *this / "app", .storageFolder = *this / "storage", .isDesktopRun = isDesktopRun}) {}
};
