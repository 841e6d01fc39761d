#pragma once

#include "platform/event/Owner.h"
#include "platform/mvc/Notifier.h"

namespace platform {

/// A new command is made for each notification bound to its class, and dropped when its `execute` returns. A subclass
/// has a public `void execute()` or `void execute(const Body&)`.
class Command : public Owner, public Notifier, public std::enable_shared_from_this<Command> {
protected:
    /// Like `owned`, and the callback keeps this command alive: for work that answers later.
    template <class Handler>
    auto retained(Handler handler) {
        using Function = decltype(bind(handler));
        struct Keeper : Function {
            Ref<Command> command;
        };
        return Owned<Keeper>{lifeline(), {bind(std::move(handler)), shared_from_this()}};
    }
};

}  // namespace platform
