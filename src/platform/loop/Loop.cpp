#include "platform/loop/Loop.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/loop/Clock.h"
#include "platform/loop/Diagnostics.h"

namespace platform {
namespace {

// No timer is due in the frame that starts it, and none repeats without time passing.
constexpr double kShortestTimer = 1;
// Sums of sixtieths of a second fall a hair short of whole milliseconds.
constexpr double kTolerance = 1e-4;

Loop* currentLoop = nullptr;

std::string className(const std::exception& error) {
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace

struct Loop::Timer {
    double period;  // 0 for a one-shot timer
    Lifeline owner;
    std::function<void()> handler;
    double delay;
    double started;  // on the clock
    bool active = true;

    bool isLive() const { return active && owner.isAlive(); }
};

struct Loop::FrameStep {
    Phase phase;
    Callback<double> step;
    bool active = true;
};

struct Loop::Waiter {
    std::function<bool()> poll;
    bool active = true;
};

Loop::Loop() : Loop(make<VirtualClock>(), 1) {}

Loop::Loop(Ref<Clock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), random_(seed), origin_(clock_->monotonic()) {
    if (currentLoop) throw std::logic_error("a loop exists already");
    currentLoop = this;
}

Loop::~Loop() {
    // What the callbacks hold may use the loop as it is freed.
    while (!posted_.empty() || !timers_.empty() || !frameSteps_.empty() || !retired_.empty()) {
        std::exchange(posted_, {});
        std::exchange(timers_, {});
        std::exchange(frameSteps_, {});
        freeRetired();
    }
    currentLoop = nullptr;
}

Loop& Loop::current() {
    if (!currentLoop) throw std::logic_error("there is no loop");
    return *currentLoop;
}

bool Loop::exists() {
    return currentLoop != nullptr;
}

double Loop::wallTime() const {
    return clock_->wall();
}

void Loop::post(Callback<> work) {
    posted_.push_back(std::move(work));
}

Subscription Loop::eachFrame(Phase phase, Callback<double> step) {
    const auto& added = frameSteps_.emplace_back(make<FrameStep>(FrameStep{phase, std::move(step)}));
    return Subscription(Ref<bool>(added, &added->active));
}

Subscription Loop::whileWaiting(std::function<bool()> poll) {
    const auto& added = waiters_.emplace_back(make<Waiter>(Waiter{std::move(poll)}));
    return Subscription(Ref<bool>(added, &added->active));
}

Subscription Loop::addTimer(double milliseconds, bool repeats, Lifeline owner, std::function<void()> handler) {
    const double delay = std::max(kShortestTimer, milliseconds);
    const auto timer = make<Timer>(Timer{repeats ? delay : 0, std::move(owner), std::move(handler), delay,
                                         timerWatcher_ ? clock_->monotonic() : 0});
    timers_.emplace(now_ + delay, timer);
    return Subscription(Ref<bool>(timer, &timer->active));
}

void Loop::retire(Ref<const void> object) {
    retired_.push_back(std::move(object));
}

void Loop::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!hasListener(UNCAUGHT_ERROR.name)) throw;
        const auto* systemError = dynamic_cast<const std::system_error*>(&error);
        dispatch(UNCAUGHT_ERROR, {className(error), error.what(), systemError ? systemError->code().value() : 0});
    }
}

void Loop::runFrame() {
    const double last = std::exchange(now_, clock_->monotonic() - origin_);
    const double seconds = (now_ - last) / 1000;
    runPhase(Phase::Input, seconds);
    runPhase(Phase::Network, seconds);
    runPosted();
    runTimers();
    runPhase(Phase::Load, seconds);
    runPhase(Phase::Animate, seconds);
    runPhase(Phase::Validate, seconds);
    runPhase(Phase::Draw, seconds);
    freeRetired();
}

void Loop::step() {
    sleepUntilNextFrame();
    runFrame();
    // A frame that a waiter brought forward takes the place of the one that was due, so no more frames run than the
    // rate allows. Frames lost to a stall are not made up for.
    nextFrame_ += kFrameMilliseconds;
    if (nextFrame_ <= now_) nextFrame_ = now_ + kFrameMilliseconds;
}

void Loop::sleepUntilNextFrame() {
    std::erase_if(waiters_, [](const Ref<Waiter>& waiter) { return !waiter->active; });
    const double due = origin_ + nextFrame_;
    if (waiters_.empty()) {
        clock_->sleepUntil(due);
        return;
    }
    // Only within its own frame's time, so that frames never come more often than their rate allows.
    clock_->sleepUntil(due - kFrameMilliseconds);
    const auto wakes = [this](const Ref<Waiter>& waiter) {
        bool woken = false;
        if (waiter->active) guarded([&] { woken = waiter->poll(); });
        return woken;
    };
    clock_->sleepUntil(due, [wakes, waiters = waiters_] { return std::ranges::any_of(waiters, wakes); });
}

void Loop::advance(double milliseconds) {
    const double end = now_ + milliseconds;
    do {
        step();
    } while (now_ + kTolerance < end);
}

void Loop::run() {
    while (!quitting_) step();
}

std::size_t Loop::liveTimerCount() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& entry) { return entry.second->isLive(); });
}

void Loop::runPhase(Phase phase, double seconds) {
    // By index: a step may add others, which first run in the next frame.
    for (std::size_t i = 0, count = frameSteps_.size(); i < count; ++i) {
        FrameStep& entry = *frameSteps_[i];
        if (entry.phase == phase && entry.active) guarded([&] { entry.step(seconds); });
    }
}

void Loop::runPosted() {
    for (const auto& work : std::exchange(posted_, {})) guarded(std::cref(work));
}

void Loop::runTimers() {
    while (!timers_.empty() && timers_.begin()->first <= now_ + kTolerance) {
        const auto [due, timer] = *timers_.begin();
        timers_.erase(timers_.begin());
        if (!timer->isLive()) continue;
        if (timer->period > 0) {
            timers_.emplace(due + timer->period, timer);
        } else {
            timer->active = false;
            if (timerWatcher_) timerWatcher_(timer->delay, clock_->monotonic() - timer->started);
        }
        guarded(timer->handler);
    }
}

void Loop::freeRetired() {
    for (auto& entry : frameSteps_) {
        if (!entry->active || !entry->step) retire(std::exchange(entry, nullptr));
    }
    std::erase(frameSteps_, nullptr);
    // An ended timer lets go of what it holds now, not when it would have been due.
    std::erase_if(timers_, [this](const auto& entry) {
        if (!entry.second->isLive()) retire(entry.second);
        return !entry.second->isLive();
    });
    while (!retired_.empty()) std::exchange(retired_, {});
}

}  // namespace platform
