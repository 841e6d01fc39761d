#pragma once

#include <memory>

namespace platform {

/// How an `Owner` stands, for those who hold its callbacks. A default one has no owner and never ends.
class Lifeline {
public:
    enum class State { Alive, Ended, Destroyed };

    Lifeline();
    explicit Lifeline(std::shared_ptr<const State> state);
    Lifeline(const Lifeline&);
    Lifeline(Lifeline&&) noexcept;
    Lifeline& operator=(const Lifeline&);
    Lifeline& operator=(Lifeline&&) noexcept;
    ~Lifeline();

    bool isAlive() const;
    /// True until the owner's memory is gone, which is later than its end.
    bool exists() const;
    bool operator==(const Lifeline& other) const;

private:
    std::shared_ptr<const State> state_;
};

/// A handle by which one listener or timer can be ended before its owner ends. Dropping it ends nothing.
class Subscription {
public:
    Subscription();
    explicit Subscription(std::weak_ptr<bool> active);
    Subscription(const Subscription&);
    Subscription& operator=(const Subscription&);
    ~Subscription();

    void cancel();
    /// False once cancelled, and once a one-shot timer has fired.
    bool isActive() const;

private:
    std::weak_ptr<bool> active_;
};

}  // namespace platform
