#pragma once

#include <string>

#include "platform/device/DesktopDevice.h"
#include "platform/loop/Loop.h"
#include "velmor/facade/BFacade.h"

namespace bench {

/// The path of a file or folder of the build.
std::string besideProgram(const std::string& name);
platform::DesktopDevice::Options deviceOptions();

/// The models with the sample tables, and a player who owns nothing yet.
struct SampleGame {
    SampleGame();

    platform::DesktopDevice device{deviceOptions()};
    platform::Loop loop;
    velmor::BFacade facade{"http://127.0.0.1:9/"};
};

}  // namespace bench
