/*
 * Parses the command line into the options of a session, then either hands them to `runMonkey` or
 * reads a journey file and plays its steps in order. A step that throws becomes a `Failure` naming
 * its place; `playJourney` catches that, has the session report it and returns false, which ends
 * as exit code 1. Audio driver, time zone and tracing are set before a session is built, because
 * the client starts inside one.
 */
#include <fmt/format.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <span>

#include "drive/LeakCheck.h"
#include "drive/MonkeyRun.h"
#include "drive/Player.h"
#include "platform/loop/Diagnostics.h"
#include "velmor/BuildSettings.h"

namespace {

using namespace drive;

/// Throws a `Failure` that says where the step stands.
void play(Player& player, std::span<const Step> steps, bool isTracing) {
    for (const Step& step : steps) {
        if (isTracing) fmt::print(stderr, "> {}\n", step.text);
        try {
            player.play(step);
        } catch (const std::exception& error) {
            // Rethrown as a `Failure`, the type that `playJourney` catches, so a plain library
            // error also reaches the session's report.
            throw Failure(fmt::format("{}: {}\n  {}", step.place, step.text, error.what()));
        }
    }
}

bool playJourney(const std::vector<Step>& steps, Options options, int rounds, bool isTracing) {
    // Declared outside the try block, so that both still exist when the handler asks for a report.
    Session session(std::move(options));
    Player player(session);
    // Without the marker this is the end of the list: the first span then holds the whole journey
    // and no leak check runs. The marker itself is skipped by `mark + 1`.
    const auto mark = std::ranges::find(steps, "each round", &Step::text);
    try {
        play(player, {steps.begin(), mark}, isTracing);
        if (mark != steps.end())
            checkForLeaks(session, rounds, [&] { play(player, {mark + 1, steps.end()}, isTracing); });
        return true;
    } catch (const Failure& failure) {
        session.report(failure.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::string journey;
    Options options{.client = {.device = {.versionName = velmor::build::kVersion}}};
    // Refers into `options`, so it may only be used until `options` is moved away below.
    platform::WindowOptions& window = options.client.window;
    // Starts from the window's defaults, so that copying both numbers back without `--size`
    // changes nothing; `--size 800x600` replaces them with 800 and 600.
    std::vector<int> size{window.width, window.height};
    MonkeyOptions monkey;
    int rounds = 3;
    bool isShown = false;
    bool isTracing = false;

    CLI::App app("Plays a journey against the real client. docs/journeys.md describes the steps.");
    // Exactly one of the two has to be given, a journey or a seed.
    auto* what = app.add_option_group("What to play")->require_option(1);
    what->add_option("journey", journey, "The journey's file");
    auto* seed = what->add_option("--monkey", monkey.seed, "Play at random, from this seed");
    app.add_option("--steps", monkey.steps, "How many things the monkey does")->needs(seed);
    app.add_flag("--faults", monkey.hasFaults, "The stand-in spoils some of the monkey's replies")->needs(seed);
    app.add_option("--rounds", rounds, "How often the steps below `each round` are played")
        ->check(CLI::Range(2, 100'000));
    app.add_option("--shots", options.shotsFolder, "Folder for the screenshots; shots/JOURNEY beside this program");
    app.add_option("--gateway", options.client.gateway, "Base URL of a server to use in place of a fresh stand-in")
        ->excludes(seed);
    app.add_option("--size", size, "The window's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    app.add_flag("--phone", options.client.device.isPhone, "Fill the window like a phone, cutting off what overflows");
    auto* account = app.add_option("--account", options.client.account, "The account that the channel signs in");
    app.add_flag("--show", isShown, "Play in a window, in real time");
    app.add_flag("--trace", isTracing, "Print each step and the client's debug trace");
    CLI11_PARSE(app, argc, argv);

    window.width = size[0];
    window.height = size[1];
    window.headless = !isShown;
    if (options.shotsFolder.empty()) {
        const std::filesystem::path programFolder = platform::DesktopDevice({}).appFolder();
        // An option converts to true when it was given on the command line. A journey
        // `plays/shop.txt` gets the folder name `shop`.
        const std::string name = *seed ? monkey.name() : std::filesystem::path(journey).stem().string();
        options.shotsFolder = programFolder / "shots" / name;
    }
    if (!isShown) setenv("SDL_AUDIODRIVER", "dummy", 1);
    // POSIX counts offsets westwards, so -8 is eight hours ahead of UTC.
    setenv("TZ", "<+08>-8", 1);  // the server's zone, so that dates read the same on every machine
    platform::setTracing(isTracing);
    // Only an account that was really given replaces the monkey's own default.
    if (*account) monkey.account = options.client.account;
    if (*seed) return runMonkey(monkey, std::move(options)) ? 0 : 1;
    return playJourney(readJourney(journey), std::move(options), rounds, isTracing) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmor-drive: {}\n", error.what());
    return 1;
}
