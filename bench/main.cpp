/*
 * Runs the chosen measurements and prints each as one value beside its limit. The same program
 * also serves as the measured process: with a hidden option it launches the client or plays the
 * fight instead of printing figures. The drivers are set before either path, since both may start
 * SDL.
 */
#include <fmt/format.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "Benchmarks.h"

namespace {

using namespace bench;

// One row of the table: what to measure, how to make one value of the pair, and the highest value
// that still meets the limit.
struct Figure {
    enum class Kind { TimeRatio, MegabytesAbove };

    const char* name;
    Pair (*measure)();
    double limit;
    Kind kind = Kind::TimeRatio;
    /// A line more for people, from what was measured.
    std::string (*detail)(const Pair&) = nullptr;
};

constexpr Figure kFigures[] = {
    {"sprite_frame", spriteFrame, 1.25},
    {"hall_frame", hallFrame, 1.25},
    {"fight_frame", fightFrame, 1.25},
    {"list_scale", listScale, 1.2},
    {"card_list_scale", cardListScale, 1.2},
    {"login_scale", loginScale, 14},
    {"friend_scale", friendScale, 12},
    {"table_scale", tableScale, 12},
    {"amf_vs_json", amfVersusJson, 1},
    {"startup", startup, 1.5},
    {"idle_hall", idleHall, 0.25, Figure::Kind::TimeRatio, idleHallDetail},
    {"fight_memory_mb", fightMemory, 150, Figure::Kind::MegabytesAbove},
    {"fight_longest_frame", fightLongestFrame, 2.5},
};

void print(const Figure& figure, bool isBrief) {
    const Pair measured = figure.measure();
    const auto [subject, baseline] = measured;
    const bool isRatio = figure.kind == Figure::Kind::TimeRatio;
    // Times are divided and memory is subtracted: 3 ms against 2 ms gives 1.50, while 210 MB
    // against 90 MB gives 120.
    const double value = isRatio ? subject / baseline : subject - baseline;
    if (isBrief) {
        fmt::print("{} {:.2f}\n", figure.name, value);
    } else {
        fmt::print("{:20}{:7.2f}  limit {:<5} {:7}{:9.3f} against {:.3f} {}\n", figure.name, value, figure.limit,
                   value <= figure.limit ? "met" : "missed", subject, baseline, isRatio ? "ms" : "MB");
        if (figure.detail) fmt::print("{:20}{}\n", "", figure.detail(measured));
    }
    // Shows each figure as soon as it is measured, even when the output goes to a pipe.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> known;
    for (const Figure& figure : kFigures) known.emplace_back(figure.name);
    // Stays as it is when no figure is named; names on the command line replace the whole list.
    std::vector<std::string> wanted = known;
    bool isReport = false;
    std::string gateway;

    CLI::App app("Measures the client's speed. It draws off screen unless SDL_VIDEODRIVER names a driver.");
    app.add_option("figures", wanted, "Only these")->check(CLI::IsMember(known));
    app.add_flag("--report", isReport, "Print each figure's name and value, and nothing else");
    // An empty group keeps an option out of the help text.
    const auto* launch = app.add_option("--launch-to-login", gateway)->group("");
    const auto* fight = app.add_flag("--play-fight")->group("");
    app.add_option("--gateway", gateway)->group("");
    CLI11_PARSE(app, argc, argv);

    // The final zero keeps a value that the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (*launch) {
        launchToLogin(gateway);
    } else if (*fight) {
        // The gateway may be empty here; the fight then runs its own server.
        playFight(gateway);
    } else {
        for (const Figure& figure : kFigures) {
            // Figures run in the table's order, whatever order they were named in, and a name
            // given twice runs once.
            if (std::ranges::count(wanted, figure.name) > 0) print(figure, isReport);
        }
    }
    // A missed limit is printed but does not change the exit code; only an exception or a bad
    // command line does.
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmor-bench: {}\n", error.what());
    return 1;
}
