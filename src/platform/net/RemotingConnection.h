#pragma once

#include <string>
#include <string_view>

#include "platform/event/Callback.h"
#include "platform/event/Event.h"
#include "platform/value/Value.h"

namespace platform {

/// Calls the methods of an AMF remoting gateway, each in an HTTP request of its own.
class RemotingConnection {
public:
    struct Outcome {
        enum class Kind {
            Result,
            Fault,   ///< The gateway answered that the method failed.
            Failure  ///< There was no answer, or none that could be read.
        };

        Kind kind = Kind::Failure;
        Value value;             ///< The result, or the gateway's description of the fault.
        std::size_t length = 0;  ///< Of the answer, in bytes.
    };

    struct Call {
        std::string_view method;
        Value arguments;
    };
    /// Raised on the loop for every call that is sent, for tools that watch the client.
    static constexpr EventType<Call> CALLED{"remotingCall"};

    /// Later calls go to this gateway; those under way are not disturbed.
    void connect(std::string url) { url_ = std::move(url); }
    void close() { url_.clear(); }
    bool connected() const { return !url_.empty(); }

    Subscription call(std::string_view method, Value::List arguments, Callback<const Outcome&> done);

private:
    std::string url_;
    unsigned callCount_ = 0;
};

}  // namespace platform
