#pragma once

#include <cstdint>
#include <string>

#include "platform/loop/Clock.h"
#include "platform/value/Ref.h"
#include "velmor/BuildSettings.h"

namespace devserver {

struct Options {
    std::string assetsFolder;  ///< columns.json lies beside it.
    std::string stateFile;     ///< Empty to remember nothing beyond the run.
    platform::Ref<platform::Clock> clock = platform::make<platform::SystemClock>();
    std::uint64_t seed = 1;
    int port = 0;  ///< 0 takes any free port.
    int socketPort = 0;
    std::string packetKey = velmor::build::kPacketKey;
};

}  // namespace devserver
