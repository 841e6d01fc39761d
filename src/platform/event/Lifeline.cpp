/*
 * Lets holders of callbacks see whether these should still run, through small shared flags. An
 * `Owner` writes its state and `Lifeline` copies read it; a `Subscription` reaches its flag by a
 * weak pointer, so holding one keeps no listener or timer alive.
 */
#include "platform/event/Lifeline.h"

namespace platform {

Lifeline::Lifeline() = default;
Lifeline::Lifeline(std::shared_ptr<const State> state) : state_(std::move(state)) {}
Lifeline::Lifeline(const Lifeline&) = default;
Lifeline::Lifeline(Lifeline&&) noexcept = default;
Lifeline& Lifeline::operator=(const Lifeline&) = default;
Lifeline& Lifeline::operator=(Lifeline&&) noexcept = default;
Lifeline::~Lifeline() = default;

bool Lifeline::isAlive() const {
    return !state_ || *state_ == State::Alive;
}

bool Lifeline::exists() const {
    return !state_ || *state_ != State::Destroyed;
}

// Compares which state is shared, not its value: two living owners differ, two default lifelines
// are equal.
bool Lifeline::operator==(const Lifeline& other) const {
    return state_ == other.state_;
}

Subscription::Subscription() = default;
Subscription::Subscription(std::weak_ptr<bool> active) : active_(std::move(active)) {}
Subscription::Subscription(const Subscription&) = default;
Subscription& Subscription::operator=(const Subscription&) = default;
Subscription::~Subscription() = default;

void Subscription::cancel() {
    if (const auto active = active_.lock()) *active = false;
}

bool Subscription::isActive() const {
    const auto active = active_.lock();
    return active && *active;
}

}  // namespace platform
