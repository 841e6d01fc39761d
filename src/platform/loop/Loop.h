#pragma once

#include <functional>
#include <map>

#include "platform/event/EventDispatcher.h"
#include "platform/loop/Random.h"
#include "platform/value/Ref.h"

namespace platform {

class Clock;

/// The one thread's frames, timers, time and chance. One loop exists at a time and outlives all that uses it.
///
/// A frame runs: input, network, posted work, timers, loading, animation, validation, drawing; then it frees what was
/// retired. Loading comes after the callbacks of the network, the posted work and the timers, so that a load that any
/// of them asks for starts in the same frame.
/// An error in any callback is raised as `UNCAUGHT_ERROR`, and the frame goes on. When nobody listens for that, as in
/// a unit test, the error leaves the frame.
class Loop : public EventDispatcher {
public:
    enum class Phase { Input, Network, Load, Animate, Validate, Draw };
    static constexpr double kFrameMilliseconds = 1000.0 / 60;

    /// On a virtual clock.
    Loop();
    Loop(Ref<Clock> clock, std::uint64_t seed);
    ~Loop() override;

    static Loop& current();
    static bool exists();

    Clock& clock() const { return *clock_; }
    /// Milliseconds from the loop's start to this frame's.
    double now() const { return now_; }
    /// Milliseconds since 1970.
    double wallTime() const;
    Random& random() { return random_; }

    /// Runs `work` in the next frame, in the order of posting.
    void post(Callback<> work);
    /// Runs `step` in that phase of every frame, with the seconds since the last frame.
    Subscription eachFrame(Phase phase, Callback<double> step);
    /// While the loop sleeps until its next frame, on a real clock, `poll` is run about once a millisecond. When it
    /// answers true, the frame that is due next runs at once, if that is within a frame's time of when it was due, and
    /// the one after comes when it would have. For the network: an answer that arrives between frames is heard
    /// without waiting out the frame, and no frame is added.
    Subscription whileWaiting(std::function<bool()> poll);
    /// Keeps the object until the end of the frame, so that code still running in it is safe.
    void retire(Ref<const void> object);
    /// Runs `work` now, treating an error in it like one in any callback.
    void guarded(const std::function<void()>& work);

    /// Runs one frame at the clock's present time.
    void runFrame();
    /// Sleeps until the next frame is due and runs it.
    void step();
    /// Runs frames for that long.
    void advance(double milliseconds);
    /// Runs frames until `quit`.
    void run();
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    std::size_t liveTimerCount() const;
    /// For measuring: `watcher` hears each one-shot timer as it fires, with the delay asked for and the clock's
    /// milliseconds from the moment it was started to the moment its handler runs.
    void watchTimers(std::function<void(double delay, double waited)> watcher) { timerWatcher_ = std::move(watcher); }

private:
    friend class Owner;
    struct Timer;
    struct FrameStep;
    struct Waiter;

    Subscription addTimer(double milliseconds, bool repeats, Lifeline owner, std::function<void()> handler);
    void sleepUntilNextFrame();
    void runPhase(Phase phase, double seconds);
    void runPosted();
    void runTimers();
    void freeRetired();

    Ref<Clock> clock_;
    Random random_;
    double origin_;
    double now_ = 0;
    double nextFrame_ = kFrameMilliseconds;
    bool quitting_ = false;
    std::vector<Callback<>> posted_;
    std::multimap<double, Ref<Timer>> timers_;  // by due time, then in the order started
    std::vector<Ref<FrameStep>> frameSteps_;
    std::vector<Ref<Waiter>> waiters_;
    std::vector<Ref<const void>> retired_;
    std::function<void(double, double)> timerWatcher_;
};

}  // namespace platform
