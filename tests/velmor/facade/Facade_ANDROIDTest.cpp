#include "core/Manager.h"
#include "core/text/Langage.h"
#include "platform/display/Window.h"
#include "velmor/facade/Velmor.h"
#include "velmor/login/LoginRoadTest.h"

namespace velmor {
namespace {

// An app upgrade ships newer files than an earlier update downloaded. The start-up loads come before the update,
// and must already prefer the newer copy.
TEST(Facade_ANDROID, TheStartUpReadsTheShippedTextsOverAnOlderDownload) {
    TempFolder storage;
    const std::string downloads = storage / "files/assets";
    files::write(downloads + "/md5.json", R"({"config/language.dat":"1"})");
    files::write(downloads + "/config/language.dat", "2018,Stale");

    Loop loop;
    DesktopDevice device{{.appFolder = sampleAssetsFolder() + "/..", .storageFolder = storage / "files"}};
    Window window{{.headless = true}};
    ScriptedChannel channel;
    devserver::DevServer server{{.assetsFolder = sampleAssetsFolder(), .clock = make<VirtualClock>()},
                                devserver::allServices()};
    Velmor app{window, server.gateway()};
    for (const double end = loop.now() + 5000; !Manager::language() && loop.now() < end; loop.step()) server.settle();

    ASSERT_TRUE(Manager::language());
    EXPECT_NE(tr(2018), "Stale");
    EXPECT_FALSE(tr(2018).empty());
}

}  // namespace
}  // namespace velmor
