/*
 * Keeps listeners ordered by priority and delivers events to them, on one dispatcher or up a chain
 * of parents. Removal by name only marks listeners; the next addListener sweeps out those that are
 * marked or whose owner has ended. Delivery works on a snapshot of shared pointers, so handlers
 * may add and remove listeners while an event is in flight.
 */
#include "platform/event/EventDispatcher.h"

#include <algorithm>

#include "platform/loop/Census.h"

namespace platform {

struct EventDispatcher::Listener {
    std::string name;
    Lifeline owner;
    std::string identity;
    int priority;
    std::function<void(Event&)> handler;
    bool active = true;
    census::Entry<census::listeners> counted{};

    bool isLive() const { return active && owner.isAlive(); }
    bool hears(std::string_view event) const { return name == event && isLive(); }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

Subscription EventDispatcher::addListener(std::string_view name, Lifeline owner, const std::string& identity,
                                          int priority, std::function<void(Event&)> handler) {
    dropEndedListeners();
    auto place = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& other) {
        // The same identity, owner and name find the existing listener, which keeps its old
        // handler and priority; the new ones are dropped. An empty identity never matches.
        return !identity.empty() && other->identity == identity && other->owner == owner && other->name == name;
    });
    if (place == listeners_.end()) {
        // Goes before the first listener of lower priority, so equals keep the order in which they
        // were added: a new 5 joins 5, 0 in the middle.
        place = std::find_if(listeners_.begin(), place, [&](const auto& other) { return other->priority < priority; });
        Listener listener{std::string(name), std::move(owner), identity, priority, std::move(handler)};
        place = listeners_.insert(place, std::make_shared<Listener>(std::move(listener)));
    }
    // Points at the flag but shares ownership of the whole listener, so the flag stays valid after
    // the list lets go.
    const Subscription subscription(std::shared_ptr<bool>(*place, &(*place)->active));
    onListenerAdded(name);
    return subscription;
}

void EventDispatcher::removeListeners(std::string_view name, const Lifeline& owner) {
    for (const auto& listener : listeners_) {
        if (listener->name == name && listener->owner == owner) listener->active = false;
    }
}

void EventDispatcher::removeAllListeners() {
    // The list is already empty when the handlers are destroyed, so a destructor that calls back
    // in finds it intact.
    const auto dropped = std::exchange(listeners_, {});
}

bool EventDispatcher::hasListener(std::string_view name) const {
    for (const auto& listener : listeners_) {
        if (listener->hears(name)) return true;
    }
    return false;
}

void EventDispatcher::dropEndedListeners() {
    // A handler's captures may hold the last reference to anything, so they are freed once the list is whole again.
    std::vector<std::shared_ptr<Listener>> dropped;
    for (auto& listener : listeners_) {
        if (!listener->isLive()) dropped.push_back(std::move(listener));
    }
    if (!dropped.empty()) std::erase(listeners_, nullptr);
}

void EventDispatcher::raise(std::string_view name, bool bubbles, const std::type_info& dataType, const void* data) {
    Event event(name, *this, dataType, data);
    if (!bubbles) return invokeListeners(event);

    // What a handler takes off the display list is freed only at the end of the frame, so the path stays valid.
    std::vector<EventDispatcher*> path;
    for (EventDispatcher* step = this; step; step = step->bubbleParent()) path.push_back(step);
    for (EventDispatcher* step : path) {
        step->invokeListeners(event);
        // Checked only after a whole step, so the other listeners of that target still hear a
        // stopped event.
        if (event.stopped_) return;
    }
}

void EventDispatcher::invokeListeners(Event& event) {
    if (listeners_.empty()) return;
    std::vector<std::shared_ptr<Listener>> snapshot;
    for (const auto& listener : listeners_) {
        if (listener->hears(event.name())) snapshot.push_back(listener);
    }
    event.currentTarget_ = this;
    for (const auto& listener : snapshot) {
        // Only the owner is checked again: a listener deactivated by an earlier handler still
        // hears this event.
        if (listener->owner.exists()) listener->handler(event);
        if (event.stoppedAtOnce_) return;
    }
}

}  // namespace platform
