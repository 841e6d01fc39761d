/*
 * Turns several loaders into one stream of progress by polling their byte counts. `add` forwards a
 * member's events and counts its completion, `start` runs the timer, and each poll sums the bytes
 * and either reports or completes. NORMAL reports the real sums, while PROCESS climbs towards the
 * real percentage in steps of 5.
 */
#include "core/resource/LoadList.h"

#include <algorithm>

#include "core/resource/LoaderUtils.h"
#include "platform/value/Number.h"

namespace velmor {
namespace {

constexpr int kWhole = 100;
constexpr int kStep = 5;

LoadProgress sumOf(const LoadList::Members& members) {
    LoadProgress sum;
    for (const auto& [name, loader] : members) {
        // Clamping keeps a negative byte count from lowering the sum.
        sum.loadedBytes += std::max(0.0, loader->progress().loadedBytes);
        sum.totalBytes += std::max(0.0, loader->progress().totalBytes);
    }
    return sum;
}

}  // namespace

// NORMAL ignores the interval it is given.
LoadList::LoadList(Mode mode, double interval) : mode_(mode), interval_(mode == NORMAL ? kDefaultInterval : interval) {}

platform::Ref<PictureLoader> LoadList::load(const std::string& url, const std::string& name) {
    const auto loader = LoaderUtils::getLoader(url);
    add(loader, name);
    start();
    return loader;
}

void LoadList::add(const platform::Ref<Loader>& loader, const std::string& name) {
    // A taken name returns before any listening, so a loader that is not a member cannot raise
    // `done_`, which is compared with the number of members.
    if (!members_.emplace(name, loader).second) return;
    listen(*loader, LoadEvent::LOAD_COMPLETE, [this] { ++done_; });
    listen(*loader, LoadEvent::LOAD_INIT, [this](Loader* member) { dispatch(LoadEvent::LOAD_INIT, member); });
    listen(*loader, LoadEvent::LOAD_ERROR, [this] { dispatch(LoadEvent::LOAD_ERROR); });
}

void LoadList::start() {
    if (!polling_.isActive()) polling_ = every(interval_, &LoadList::poll);
}

platform::Ref<Loader> LoadList::getObj(const std::string& name) const {
    const auto found = members_.find(name);
    return found == members_.end() ? nullptr : found->second;
}

void LoadList::poll() {
    const LoadProgress sum = sumOf(members_);
    const int percent = platform::toInt(platform::roundHalfUp(kWhole * sum.loadedBytes / sum.totalBytes));
    const bool allDone = done_ == getLength();
    if (mode_ == NORMAL) {
        report(percent, sum);
        // Full byte counts are not enough; each member must also have sent its completion.
        if (percent >= kWhole && allDone) complete();
    } else if (shown_ == kWhole && allDone) {
        complete();
    } else {
        climbTo(percent);
    }
}

void LoadList::climbTo(int percent) {
    // This rounds up: 42 percent gives (42 + 4) / 5 = 9 steps. With 3 steps taken, the next poll
    // shows 20; the ninth shows 45, and the one after it falls back to 42, which `report` ignores.
    const int realSteps = (percent + kStep - 1) / kStep;
    shown_ = realSteps > steps_ ? ++steps_ * kStep : percent;
    report(shown_, {static_cast<double>(shown_), kWhole});
}

void LoadList::report(int percent, const LoadProgress& progress) {
    // A member added late can enlarge the total and lower the percentage; such falls and repeats
    // are not sent.
    if (percent <= reported_) return;
    reported_ = percent;
    dispatch(LoadEvent::LOAD_PROCESS, progress);
}

void LoadList::complete() {
    // Listeners run before the members are cleared, so they can still fetch them with `getObj`.
    dispatch(LoadEvent::LOAD_COMPLETE);
    polling_.cancel();
    members_.clear();
    done_ = steps_ = shown_ = reported_ = 0;
}

}  // namespace velmor
