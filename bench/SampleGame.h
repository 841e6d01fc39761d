#pragma once

#include <string>

#include "platform/device/DesktopDevice.h"
#include "platform/loop/Loop.h"
#include "velmor/facade/BFacade.h"

namespace velmor {

std::string benchAssetsFolder();

/// The models with the sample tables, and a player who owns nothing yet.
struct SampleGame {
    SampleGame();

    DesktopDevice device;
    Loop loop;
    BFacade facade{"http://127.0.0.1:9/"};
};

}  // namespace velmor
