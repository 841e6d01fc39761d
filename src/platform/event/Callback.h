#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/event/Lifeline.h"

namespace platform {

/// A function together with the owner that it ends with. Made by `Owner::owned` or `detached`.
template <class Function>
struct Owned {
    Lifeline lifeline;
    Function function;
};

/// Work that must finish whoever started it. The function has to hold, by value or `Ref`, all that it uses.
template <class Function>
Owned<Function> detached(Function function) {
    return {Lifeline{}, std::move(function)};
}

/// A stored handler. It cannot be made from a bare lambda, so every handler names its owner; calling one that is
/// empty, or whose owner has ended, does nothing. The function takes either all the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(Owned<Function> owned) : lifeline_(std::move(owned.lifeline)) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function_ = std::move(owned.function);
        } else {
            function_ = [function = std::move(owned.function)](Args...) mutable { function(); };
        }
    }

    void operator()(Args... args) const {
        // A copy runs, so the handler may replace or drop this very callback.
        if (*this) std::function<void(Args...)>{function_}(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return function_ && lifeline_.isAlive(); }
    const Lifeline& lifeline() const { return lifeline_; }

private:
    Lifeline lifeline_;
    std::function<void(Args...)> function_;
};

}  // namespace platform
