/*
 * Runs the monkey in a forked child while the parent waits for its exit status. The child writes
 * its steps to a journal file, and after a failure the parent reads that file back to name the
 * last step and print the latest actions. A step that hangs ends the child by the alarm signal,
 * which the parent reports like a crash.
 */
#include "drive/MonkeyRun.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "drive/Journey.h"
#include "drive/Monkey.h"

namespace drive {
namespace {

constexpr std::size_t kActionsReported = 15;
/// Real seconds, after which a step counts as a hang.
constexpr unsigned kLongestStep = 120;

bool play(const MonkeyOptions& chosen, Options options, const std::string& journalPath) {
    // Monkey::play flushes each line before its step runs, so a crash leaves the step that met it
    // in the file.
    std::ofstream journal(journalPath);
    Session session(std::move(options));
    Monkey monkey(session, journal, chosen);
    try {
        monkey.logIn();
        for (int step = 0; step < chosen.steps; ++step) {
            ::alarm(kLongestStep);
            monkey.step();
        }
    } catch (const std::exception& error) {
        session.report(error.what());
        return false;
    }
    fmt::print("{}", monkey.summary());
    return true;
}

void reportLastActions(const std::string& journalPath) {
    const std::vector<Step> steps = readJourney(journalPath);
    // The minimum keeps the unsigned subtraction from wrapping: 40 steps start at 25, and 4 steps
    // start at 0.
    for (std::size_t i = steps.size() - std::min(steps.size(), kActionsReported); i < steps.size(); ++i) {
        fmt::print(stderr, "  {}\n", steps[i].text);
    }
    fmt::print(stderr, "  to play it again: velmor-drive {}\n", journalPath);
}

/// The number in the journal's last comment.
int lastStep(const std::string& journalPath) {
    int number = 0;
    for (const Step& step : readJourney(journalPath)) {
        const std::size_t comment = step.text.rfind("# step ");
        if (comment != std::string::npos) std::sscanf(&step.text[comment], "# step %d", &number);
    }
    return number;
}

}  // namespace

bool runMonkey(const MonkeyOptions& monkey, Options options) {
    std::filesystem::create_directories(options.shotsFolder);
    const std::string journalPath = options.shotsFolder + "/replay.journey";
    const pid_t child = ::fork();
    if (child < 0) throw Failure("cannot start the monkey's process");
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The child too returns from here to the caller, which has to end it with status 0 on
        // success, for that is what the parent checks.
        return play(monkey, std::move(options), journalPath);
    }

    int status = 0;
    if (::waitpid(child, &status, 0) == child && status == 0) return true;
    const std::string signal = WIFSIGNALED(status) ? fmt::format(" ({})", ::strsignal(WTERMSIG(status))) : "";
    fmt::print(stderr, "seed {} failed at step {}{}, after:\n", monkey.seed, lastStep(journalPath), signal);
    reportLastActions(journalPath);
    return false;
}

}  // namespace drive
