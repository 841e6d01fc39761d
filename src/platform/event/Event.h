#pragma once

#include <string_view>
#include <typeinfo>

namespace platform {

class EventDispatcher;

/// The name of an event with the type of its data. A listener for `EventType<>` hears every event of that name; one
/// for `EventType<Data>` hears those that carry a `Data`.
template <class Data = void>
struct EventType {
    std::string_view name;
};

/// An event in flight.
class Event {
public:
    Event(std::string_view name, EventDispatcher& target, const std::type_info& dataType, const void* data)
        : name_(name), target_(target), currentTarget_(&target), dataType_(dataType), data_(data) {}

    std::string_view name() const { return name_; }
    /// Where it was raised, and where it is being heard now.
    EventDispatcher& target() const { return target_; }
    EventDispatcher& currentTarget() const { return *currentTarget_; }
    /// The target as a `T`, or null.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(&target_);
    }
    /// The data if it is a `T`, or null.
    template <class T>
    const T* data() const {
        return dataType_ == typeid(T) ? static_cast<const T*>(data_) : nullptr;
    }

    /// The event rises no further; the remaining listeners of the current target still hear it.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

private:
    friend class EventDispatcher;

    std::string_view name_;
    EventDispatcher& target_;
    EventDispatcher* currentTarget_;
    const std::type_info& dataType_;
    const void* data_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
};

}  // namespace platform
