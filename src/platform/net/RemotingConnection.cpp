/*
 * Sends each AMF call as one HTTP POST and sorts the answer into a result, a fault or a failure.
 * `call` numbers the request, announces it on the loop and posts it; `readOutcome` later finds the
 * message in the response that answers that number.
 */
#include "platform/net/RemotingConnection.h"

#include <fmt/format.h>

#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "platform/net/Amf.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

using Outcome = RemotingConnection::Outcome;

Outcome readOutcome(const std::string& callId, const http::Response& response) {
    const std::size_t length = response.body.size();
    if (!response.ok()) {
        trace(fmt::format("a remoting call failed: {}", response.error));
        return {Outcome::Kind::Failure, {}, length};
    }
    try {
        // A gateway may add messages of its own, such as debug output.
        for (const amf::Message& message : amf::decodeEnvelope(response.body).messages) {
            // A result must carry this call's own id: call `/3` accepts only `/3` followed by the
            // result suffix. A status is accepted by its suffix alone, whatever id stands before
            // it. The first message that fits decides.
            if (message.target == callId + std::string(amf::kOnResult)) {
                return {Outcome::Kind::Result, message.body, length};
            }
            if (message.target.ends_with(amf::kOnStatus)) return {Outcome::Kind::Fault, message.body, length};
        }
    } catch (const amf::Error& error) {
        trace(fmt::format("a remoting answer cannot be read: {}", error.what()));
    }
    return {Outcome::Kind::Failure, {}, length};
}

}  // namespace

Subscription RemotingConnection::call(std::string_view method, Value::List arguments, Callback<const Outcome&> done) {
    const std::string callId = fmt::format("/{}", ++callCount_);
    const amf::Envelope request{.messages = {{std::string(method), callId, Value::list(std::move(arguments))}}};
    Loop::current().dispatch(CALLED, {method, request.messages.front().body});
    // Holds the id and `done` but not `this`, so an answer needs nothing from the connection
    // object.
    auto onResponse = [callId, done](const http::Response& response) { done(readOutcome(callId, response)); };
    return http::post(url_, amf::kContentType, amf::encodeEnvelope(request),
                      Owned<decltype(onResponse)>{done.lifeline(), std::move(onResponse)});
}

}  // namespace platform
