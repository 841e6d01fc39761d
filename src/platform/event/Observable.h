#pragma once

#include <utility>

#include "platform/event/EventDispatcher.h"

namespace platform {

/// A change of one observable field. The event's target is the record.
struct PropertyChange {
    std::string_view property;
    const void* field;
    const void* oldValue;
};

inline constexpr EventType<PropertyChange> PROPERTY_CHANGE{"propertyChange"};

/// The base of an object with observable fields. Listen for `PROPERTY_CHANGE` to hear of all of them.
class Record : public EventDispatcher {};

/// A field that tells its record's listeners when it changes, in the order in which they began to listen:
///
///     Observable<int> Level{*this, "Level"};
template <class T>
class Observable {
public:
    Observable(EventDispatcher& record, const char* name, T value = {})
        : record_(record), name_(name), value_(std::move(value)) {}
    Observable(const Observable&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    /// For a field that holds a `Ref`.
    const T& operator->() const { return value_; }
    EventDispatcher& record() const { return record_; }

    /// Stores and announces a value that differs from the present one.
    Observable& operator=(T value) {
        if (!(value_ == value)) replace(std::move(value));
        return *this;
    }
    Observable& operator=(const Observable& other) { return *this = other.get(); }
    Observable& operator+=(const T& amount) { return *this = value_ + amount; }
    Observable& operator-=(const T& amount) { return *this = value_ - amount; }

    /// Stores and announces the value even when it is equal to the present one.
    void replace(T value) {
        const T old = std::exchange(value_, std::move(value));
        announce(old);
    }
    /// For a setter that must update what depends on the field before anybody hears: `store`, update, `announce`.
    T store(T value) { return std::exchange(value_, std::move(value)); }
    void announce(const T& old) { record_.dispatch(PROPERTY_CHANGE, {name_, this, &old}); }

private:
    EventDispatcher& record_;
    const char* name_;
    T value_;
};

template <class T, class Handler>
Subscription Owner::watch(const Observable<T>& field, Handler handler) {
    std::string identity = identityOf(handler);
    if (!identity.empty()) identity += std::to_string(reinterpret_cast<std::uintptr_t>(&field));
    auto onChange = [&field, call = bind(std::move(handler))](Event& event) mutable {
        const PropertyChange& change = *event.data<PropertyChange>();
        if (change.field != &field) return;
        if constexpr (std::is_invocable_v<decltype(call)&>) {
            call();
        } else if constexpr (std::is_invocable_v<decltype(call)&, const T&>) {
            call(field.get());
        } else {
            call(field.get(), *static_cast<const T*>(change.oldValue));
        }
    };
    return subscribe(field.record(), PROPERTY_CHANGE.name, identity, 0, std::move(onChange));
}

}  // namespace platform
