#include <fmt/format.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "drive/Player.h"
#include "platform/loop/Diagnostics.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "velmor/BuildSettings.h"

namespace {

using namespace drive;

/// Says what the player would have been looking at.
void describeScreen(Session& session) {
    std::string mediators;
    for (const auto& mediator : platform::Facade::current().mediators()) mediators += " " + mediator->name();
    fmt::print(stderr, "  mediators:{}\n{}{}", mediators, session.client().scene().summary(),
               session.calls().summary());
    fmt::print(stderr, "  shot: {}\n", session.saveShot("failure"));
}

bool play(const std::vector<Step>& steps, Options options, bool isTracing) {
    Session session(std::move(options));
    Player player(session);
    for (const Step& step : steps) {
        if (isTracing) fmt::print(stderr, "> {}\n", step.text);
        try {
            player.play(step);
        } catch (const std::exception& error) {
            std::fflush(stdout);
            fmt::print(stderr, "{}: {}\n  {}\n", step.place, step.text, error.what());
            if (session.isRunning()) describeScreen(session);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string journey;
    Options options{.client = {.device = {.versionName = velmor::build::kVersion}}};
    platform::WindowOptions& window = options.client.window;
    std::vector<int> size{window.width, window.height};
    bool isShown = false;
    bool isTracing = false;

    CLI::App app("Plays a journey against the real client. docs/journeys.md describes the steps.");
    app.add_option("journey", journey, "The journey's file")->required();
    app.add_option("--shots", options.shotsFolder, "Folder for the screenshots; shots/JOURNEY beside this program");
    app.add_option("--gateway", options.client.gateway, "Base URL of a server to use in place of a fresh stand-in");
    app.add_option("--size", size, "The window's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    app.add_flag("--phone", options.client.device.isPhone, "Fill the window like a phone, cutting off what overflows");
    app.add_option("--account", options.client.account, "The account that the channel signs in");
    app.add_flag("--show", isShown, "Play in a window, in real time");
    app.add_flag("--trace", isTracing, "Print each step and the client's debug trace");
    CLI11_PARSE(app, argc, argv);

    window.width = size[0];
    window.height = size[1];
    window.headless = !isShown;
    if (options.shotsFolder.empty()) {
        const std::filesystem::path programFolder = platform::DesktopDevice({}).appFolder();
        options.shotsFolder = programFolder / "shots" / std::filesystem::path(journey).stem();
    }
    if (!isShown) setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "<+08>-8", 1);  // the server's zone, so that dates read the same on every machine
    platform::setTracing(isTracing);
    return play(readJourney(journey), std::move(options), isTracing) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmor-drive: {}\n", error.what());
    return 1;
}
