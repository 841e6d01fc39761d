/*
 * Sets up the road from login to the hall for tests: the game without views, a scripted channel,
 * and a development server reached over real sockets. A test sends events through the facade,
 * answers for the channel where the game waits for it, and calls play to let requests and replies
 * pass. It then reads the server's calls and the recorded alerts. Time is virtual, so waits and
 * timeouts pass quickly.
 */
#pragma once

#include <algorithm>
#include <deque>

#include "core/IGameManager.h"
#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/GetResourcePath.h"
#include "core/utils/CookieStore.h"
#include "devserver/DevServer.h"
#include "platform/channel/Channel.h"
#include "platform/display/Stage.h"
#include "service/IService.h"
#include "support/GameTest.h"
#include "support/TestDevice.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/facade/ChannelAdapters.h"

namespace velmor {

/// A channel that notes what it is asked, and answers only when the test has it answer.
class ScriptedChannel : public Channel {
public:
    // Dispatched as a channel's own callback would be. Nothing ties it to an earlier request, so a
    // test can also send answers that were not asked for.
    void answer(std::string_view type, int code, Value data = {}) { dispatch(CHANNEL_CALLBACK, {type, code, data}); }

    void setLogLevel(int) override {}
    void setOrientation(int) override {}
    void setLoginWindow(int) override {}
    void init(const Settings&) override { asked.push_back("init"); }
    void release() override { asked.push_back("release"); }
    void login(bool, const std::string&) override { asked.push_back("login"); }
    // Read at the time of the call, so a test may change the account before it signs in.
    std::string sid() const override { return account; }
    void logout() override { asked.push_back("logout"); }
    void createFloatButton() override {}
    void showFloatButton(double, double, bool) override {}
    // Key and JSON are joined without a separator, and tests compare the joined text.
    void reportRole(const std::string& key, const std::string& json) override { asked.push_back(key + json); }
    void showExitDialog() override { asked.push_back("exit"); }
    void pay(const Payment&) override { asked.push_back("pay"); }

    std::string account = "veteran";
    std::vector<std::string> asked;
};

/// The game without its views, with the sample pack installed and empty storage, on real sockets to a stand-in server.
class LoginRoadTest : public GameTest {
protected:
    explicit LoginRoadTest(devserver::Services services = devserver::allServices())
        : server({.assetsFolder = sampleAssetsFolder(), .clock = make<VirtualClock>()}, std::move(services)) {
        // The order matters: addresses come from the running server, the connection needs those
        // addresses, and the manifests need the folders.
        Config::reset(server.gateway());
        Manager::require(ManagerType::amf).connect(Config::LIVE_AMF_URL);
        Factory::getInstance().createObj(ManagerType::gameManager, make<NoViews>());
        FileDirectory::init();
        GetResourcePath::readManifests();
        CookieStore::init(Config::PLATFORM);
        facade.send(INIT_LANGUAGE, {.language = sampleTables()["language"]});
        addChannelAdapters(facade);
    }

    void play(double milliseconds = 3000) {
        // Sockets run in real time and the loop in virtual time. Without settling before each
        // step, the loop could run past a timeout while a reply is still on its way.
        for (const double end = loop.now() + milliseconds; loop.now() < end; loop.step()) server.settle();
    }

    /// The arguments of each call of a method, or an entry for each download of a path.
    Value::List calls(std::string_view method) const {
        Value::List found;
        for (const auto& call : server.calls()) {
            if (call.method == method) found.push_back(call.args);
        }
        return found;
    }

    void expectAlert(AlertKind kind, const std::string& text) const {
        // A failed ASSERT leaves only this helper, not the test that called it. It still keeps
        // back() from being used on an empty list.
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(alerts.back().kind.name, kind.name);
        EXPECT_EQ(alerts.back().text, text);
    }

    // Declared before the device, which takes its storage folder from here, and so removed after
    // it.
    TempFolder storage;
    // The parent of the sample assets, so that the app's folder contains them.
    DesktopDevice device{{.appFolder = sampleAssetsFolder() + "/..", .storageFolder = storage / "files"}};
    Ref<Stage> stage = make<Stage>();
    ScriptedChannel channel;
    devserver::DevServer server;
    // A reference to a growing list: later alerts appear in it, and earlier ones stay for tests
    // that look back.
    const std::vector<AlertRequest>& alerts = record(ALERT_SHOW_VIEW);

private:
    struct NoViews : IGameManager {
        void login() override {}
        void activate() override {}
        void deactivate() override {}
        void removeAllUI() override {}
        // A reference cannot be null, so a test that strays into the views fails here with a clear
        // message.
        GameLayer& getGameLayer() override { throw std::logic_error("this test has no views"); }
    };
};

}  // namespace velmor
