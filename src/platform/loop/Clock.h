#pragma once

#include <atomic>
#include <functional>

namespace platform {

/// Time in milliseconds. Clocks may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back; its origin means nothing.
    virtual double monotonic() const = 0;
    /// Since 1970, UTC.
    virtual double wall() const = 0;
    virtual void sleepUntil(double monotonicTime) = 0;
    /// Like `sleepUntil`, but `isWoken` is asked about once a millisecond, and the sleep ends when it answers true.
    /// Answers whether it did. A clock that takes no real time to sleep never asks.
    virtual bool sleepUntil(double monotonicTime, const std::function<bool()>& isWoken);
};

class SystemClock final : public Clock {
public:
    double monotonic() const override;
    double wall() const override;
    void sleepUntil(double monotonicTime) override;
    bool sleepUntil(double monotonicTime, const std::function<bool()>& isWoken) override;
};

/// Stands still until it is slept on, which takes no real time.
class VirtualClock final : public Clock {
public:
    static constexpr double kDefaultWallTime = 1'767'582'000'000;  // Monday 2026-01-05, 11:00 at UTC+8

    explicit VirtualClock(double wallTime = kDefaultWallTime) : wallOrigin_(wallTime) {}

    double monotonic() const override { return elapsed_; }
    double wall() const override { return wallOrigin_ + elapsed_; }
    void sleepUntil(double monotonicTime) override;
    void setWall(double wallTime) { wallOrigin_ = wallTime - elapsed_; }

private:
    std::atomic<double> wallOrigin_;
    std::atomic<double> elapsed_ = 0;
};

}  // namespace platform
