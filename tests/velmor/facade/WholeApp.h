#pragma once

#include <functional>

#include "platform/display/Window.h"
#include "velmor/facade/Velmor.h"
#include "velmor/login/LoginRoadTest.h"

namespace velmor {

/// The whole app in a headless window, with a stand-in server and a channel that answers when it is told to.
/// `seed` may write into the device's storage folder before the app starts.
class WholeApp {
public:
    using Seed = std::function<void(const std::string& storageFolder)>;

    explicit WholeApp(const Seed& seed = {}) : seeded_(storage / "files", seed) {}

    TempFolder storage;

private:
    struct Seeded {
        Seeded(const std::string& folder, const Seed& seed) {
            if (seed) seed(folder);
        }
    } seeded_;

public:
    Loop loop;
    DesktopDevice device{{.appFolder = sampleAssetsFolder() + "/..", .storageFolder = storage / "files"}};
    Window window{{.headless = true}};
    ScriptedChannel channel;
    devserver::DevServer server{{.assetsFolder = sampleAssetsFolder(), .clock = make<VirtualClock>()},
                                devserver::allServices()};
    Velmor app{window, server.gateway()};
};

}  // namespace velmor
