/*
 * Plays a round repeatedly and compares what is alive after the first round with what is alive
 * after the last. checkForLeaks takes two snapshots through measure, which lists the same amounts
 * in the same order each time, so the two can be paired by index. Each amount carries its own
 * allowed growth, and the names of those beyond it are gathered into one Failure.
 */
#include "drive/LeakCheck.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

#include "drive/Journey.h"
#include "platform/loop/Census.h"

namespace drive {
namespace {

namespace census = platform::census;

#ifdef __SANITIZE_ADDRESS__
constexpr double kMemoryGrowth = std::numeric_limits<double>::infinity();  // the sanitizer holds freed memory back
#else
constexpr double kMemoryGrowth = 1.05;
#endif

struct Measure {
    std::string_view name;
    double amount;
    // A factor on the first amount: 1 lets a count not rise at all, while 1.05 lets 100000 kB
    // reach 105000.
    double allowedGrowth = 1;
};

double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

std::vector<Measure> measure(Session& session) {
    return {{"display objects", static_cast<double>(census::displayObjects)},
            {"listeners", static_cast<double>(census::listeners)},
            {"timers", static_cast<double>(session.client().loop().liveTimerCount())},
            {"tweens", static_cast<double>(census::tweens)},
            {"textures", static_cast<double>(census::texturePages)},
            {"resident kB", residentKilobytes(), kMemoryGrowth}};
}

}  // namespace

void checkForLeaks(Session& session, int rounds, const std::function<void()>& playRound) {
    // This round comes before the first measurement, so that what is made once and then kept
    // belongs to the baseline.
    playRound();
    const std::vector<Measure> first = measure(session);
    for (int round = 2; round <= rounds; ++round) playRound();
    const std::vector<Measure> last = measure(session);

    std::vector<std::string_view> grown;
    for (std::size_t i = 0; i < first.size(); ++i) {
        fmt::print("{}: {} after round 1, {} after round {}\n", first[i].name, first[i].amount, last[i].amount, rounds);
        if (last[i].amount > first[i].amount * first[i].allowedGrowth) grown.push_back(first[i].name);
    }
    if (!grown.empty()) throw Failure(fmt::format("these have grown: {}", fmt::join(grown, ", ")));
}

}  // namespace drive
