#pragma once

#include <type_traits>
#include <vector>

#include "platform/event/Owner.h"

namespace platform {

/// Raises events; others hear them through `Owner::listen`.
///
/// A dispatch runs over a snapshot of the bubble path and of each object's listeners, so handlers may add and remove
/// whatever they like: a listener removed meanwhile still hears the event in flight.
class EventDispatcher : public Owner {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void dispatch(EventType<> type) { raise(type.name, false, typeid(void), nullptr); }
    template <class Data>
    void dispatch(EventType<Data> type, const std::type_identity_t<Data>& data) {
        raise(type.name, false, typeid(Data), &data);
    }

    /// Like `dispatch`, and then on every ancestor.
    void bubble(EventType<> type) { raise(type.name, true, typeid(void), nullptr); }
    template <class Data>
    void bubble(EventType<Data> type, const std::type_identity_t<Data>& data) {
        raise(type.name, true, typeid(Data), &data);
    }

    bool hasListener(std::string_view name) const;
    void removeAllListeners();

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    /// Tells a subclass that somebody has begun to listen, for events that are costly to offer.
    virtual void onListenerAdded(std::string_view /*name*/) {}

private:
    friend class Owner;
    struct Listener;

    Subscription addListener(std::string_view name, Lifeline owner, const std::string& identity, int priority,
                             std::function<void(Event&)> handler);
    void removeListeners(std::string_view name, const Lifeline& owner);
    void raise(std::string_view name, bool bubbles, const std::type_info& dataType, const void* data);
    void invokeListeners(Event& event);
    void dropEndedListeners();

    std::vector<std::shared_ptr<Listener>> listeners_;  // in the order in which they hear
};

}  // namespace platform
