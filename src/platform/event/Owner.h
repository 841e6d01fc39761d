#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/event/Callback.h"
#include "platform/event/Event.h"

namespace platform {

template <class T>
class Observable;

/// Whatever listens, waits or asks. Every listener, timer, tween and callback belongs to an owner and ends with it, so
/// a handler may capture `this` without care.
///
/// Wherever a handler is asked for, it is a lambda or a member function of the owner. Listening twice with the same
/// member function keeps one listener.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifeline lifeline() const;
    bool hasEnded() const { return ended_; }

    /// Makes a handler fit for a `Callback`.
    template <class Handler>
    auto owned(Handler handler) {
        return Owned<decltype(bind(handler))>{lifeline(), bind(std::move(handler))};
    }

    /// The handler takes nothing, the data, the `Event&`, or the `Event&` and the data. Higher priorities hear first.
    template <class Data, class Handler>
    Subscription listen(EventDispatcher& source, EventType<Data> type, Handler handler, int priority = 0) {
        const std::string identity = identityOf(handler);
        return subscribe(source, type.name, identity, priority,
                         [call = bind(std::move(handler))](Event& event) mutable { deliver<Data>(call, event); });
    }
    /// Ends all of this owner's listeners for that event on that source.
    template <class Data>
    void unlisten(EventDispatcher& source, EventType<Data> type) {
        unsubscribe(source, type.name);
    }

    /// Follows a field's changes. The handler takes nothing, the new value, or the new and the old value.
    template <class T, class Handler>
    Subscription watch(const Observable<T>& field, Handler handler);

    /// Runs the handler once after `milliseconds`, never inside this call.
    template <class Handler>
    Subscription after(double milliseconds, Handler handler) {
        return startTimer(milliseconds, false, bind(std::move(handler)));
    }
    template <class Handler>
    Subscription every(double milliseconds, Handler handler) {
        return startTimer(milliseconds, true, bind(std::move(handler)));
    }

protected:
    /// Ends all that this owner has started or will start.
    void end();

    /// A lambda stays as it is; a member function is bound to this object.
    template <class Handler>
    Handler bind(Handler handler) {
        return handler;
    }
    template <class Self, class Result, class... Args>
    auto bind(Result (Self::*method)(Args...)) {
        return
            [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
    }
    template <class Self, class Result, class... Args>
    auto bind(Result (Self::*method)(Args...) const) {
        return
            [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
    }

private:
    template <class Handler>
    static std::string identityOf([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
        } else {
            return {};
        }
    }

    template <class Data, class Function>
    static void deliver(Function& call, Event& event) {
        if constexpr (std::is_void_v<Data>) {
            if constexpr (std::is_invocable_v<Function&>) {
                call();
            } else {
                call(event);
            }
        } else if (const Data* data = event.data<Data>()) {
            if constexpr (std::is_invocable_v<Function&>) {
                call();
            } else if constexpr (std::is_invocable_v<Function&, const Data&>) {
                call(*data);
            } else if constexpr (std::is_invocable_v<Function&, Event&>) {
                call(event);
            } else {
                call(event, *data);
            }
        }
    }

    Subscription subscribe(EventDispatcher& source, std::string_view name, const std::string& identity, int priority,
                           std::function<void(Event&)> handler);
    void unsubscribe(EventDispatcher& source, std::string_view name);
    Subscription startTimer(double milliseconds, bool repeats, std::function<void()> handler);

    mutable std::shared_ptr<Lifeline::State> state_;  // made on first use: most objects never own anything
    bool ended_ = false;
};

}  // namespace platform
