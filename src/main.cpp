/*
 * Starts the desktop client: it reads the command line into `Options`, builds the platform objects
 * and the application, then runs the loop until the window closes. The defaults in `Options` hold
 * for whatever the command line leaves out. Exceptions that reach `main` become one line on stderr
 * and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "platform/channel/DesktopChannel.h"
#include "platform/device/DesktopDevice.h"
#include "platform/display/Window.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "velmor/BuildSettings.h"
#include "velmor/Config.h"
#include "velmor/facade/Velmor.h"

namespace {

using namespace velmor;

struct Options {
    std::string gateway = build::kGateway;
    std::string account = "player";
    std::vector<int> size = {Config::SWF_W, Config::SWF_H};
    bool isTracing = false;
    DesktopDevice::Options device{.versionName = build::kVersion};
};

void describe(CLI::App& app, Options& options) {
    // This must come before the options are added, since each copies these defaults when it is
    // created. A repeated option then takes its last value.
    app.option_defaults()->always_capture_default()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--gateway", options.gateway, "Base URL of the game server's gateway");
    app.add_option("--account", options.account, "The account that the channel signs in");
    app.add_option("--storage", options.device.storageFolder, "Folder for the settings and downloaded assets");
    // "800x600" is split at the "x" into 800 and 600, and the range check applies to each. `run`
    // relies on there being exactly two entries.
    app.add_option("--size", options.size, "The window's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 16384));
    app.add_flag("--phone", options.device.isPhone, "Fill the window like a phone, cutting off what overflows");
    app.add_flag("--desktop-run", options.device.isDesktopRun, "A developer's run: report no errors to the server");
    app.add_flag("--trace", options.isTracing, "Print the debug trace");
}

void run(const Options& options) {
    setTracing(options.isTracing);
    // Locals are destroyed in reverse order, so `app` goes first and the loop last. Moving a
    // declaration changes what still exists during teardown.
    Loop loop(make<SystemClock>(), std::random_device()());
    DesktopDevice device(options.device);
    Window window({.title = "Velmor", .width = options.size[0], .height = options.size[1]});
    DesktopChannel channel(window.stage(), options.account);
    Velmor app(window, options.gateway);
    // Quitting makes `loop.run()` return, which lets this function end and destroy its objects in
    // order.
    app.listen(window, Window::CLOSE, [&loop] { loop.quit(); });
    loop.run();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Velmor");
    Options options;
    // The parser keeps references into `options` and writes through them during the parse, so
    // `options` must outlive it.
    describe(app, options);
    // On a parse error or a request for help, this prints the message and returns from `main` with
    // the parser's exit code.
    CLI11_PARSE(app, argc, argv);
    run(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmor: %s\n", error.what());
    return 1;
}
