/*
 * Ties listeners and timers to the object that starts them. They receive lifelines onto one shared
 * state, so a single write in `end` or the destructor reaches them all without any search.
 */
#include "platform/event/Owner.h"

#include "platform/event/EventDispatcher.h"
#include "platform/loop/Loop.h"

namespace platform {

Owner::Owner() = default;

Owner::~Owner() {
    if (state_) *state_ = Lifeline::State::Destroyed;
}

Lifeline Owner::lifeline() const {
    // After `end` the state starts as `Ended`, so whatever is started late gets a lifeline that is
    // already dead.
    if (!state_) state_ = std::make_shared<Lifeline::State>(ended_ ? Lifeline::State::Ended : Lifeline::State::Alive);
    return Lifeline(state_);
}

void Owner::end() {
    ended_ = true;
    if (state_) *state_ = Lifeline::State::Ended;
}

Subscription Owner::subscribe(EventDispatcher& source, std::string_view name, const std::string& identity, int priority,
                              std::function<void(Event&)> handler) {
    return source.addListener(name, lifeline(), identity, priority, std::move(handler));
}

void Owner::unsubscribe(EventDispatcher& source, std::string_view name) {
    source.removeListeners(name, lifeline());
}

Subscription Owner::startTimer(double milliseconds, bool repeats, std::function<void()> handler) {
    return Loop::current().addTimer(milliseconds, repeats, lifeline(), std::move(handler));
}

}  // namespace platform
