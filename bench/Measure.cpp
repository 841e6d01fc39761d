/*
 * Runs two trials in turn and returns the median cost of each. Trials do their own timing, with
 * `processorTime` or `elapsedTime`, which differ only in the clock they read and both give
 * milliseconds.
 */
#include "Measure.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {
namespace {

// With 201 costs this is the one at index 100; an even number gives the upper of the middle two.
// There must be at least one, so `rounds` has to be positive.
double median(std::vector<double> costs) {
    std::ranges::sort(costs);
    return costs[costs.size() / 2];
}

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double timeOn(clockid_t clock, const std::function<void()>& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

}  // namespace

Pair sideBySide(int rounds, const Trial& subject, const Trial& baseline) {
    // The first run of each is thrown away, as it may pay for cold caches and one-time setup.
    subject();
    baseline();
    std::vector<double> subjectCosts;
    std::vector<double> baselineCosts;
    for (int round = 0; round < rounds; ++round) {
        subjectCosts.push_back(subject());
        baselineCosts.push_back(baseline());
    }
    return {median(std::move(subjectCosts)), median(std::move(baselineCosts))};
}

double processorTime(const std::function<void()>& work) {
    // Counts the processor time of all threads of the process, and none of the time spent asleep.
    return timeOn(CLOCK_PROCESS_CPUTIME_ID, work);
}

double elapsedTime(const std::function<void()>& work) {
    return timeOn(CLOCK_MONOTONIC, work);
}

}  // namespace bench
