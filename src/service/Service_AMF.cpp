/*
 * Passes calls to the remoting connection and turns each outcome into a log line followed by one
 * service event. `request` starts a call, and `finish` ends it.
 */
#include "service/Service_AMF.h"

#include <fmt/format.h>

namespace velmor {

using Outcome = platform::RemotingConnection::Outcome;

void Service_AMF::connect(const std::string& url, int /*port*/) {
    connection_.connect(url);
}

platform::Subscription Service_AMF::request(std::string_view method, const platform::Value::List& arguments) {
    log(fmt::format("{} called", method));
    // The name is copied into the callback because `method` is only a view, whose text may be gone
    // when the answer comes.
    return connection_.call(method, arguments, owned([this, name = std::string(method)](const Outcome& outcome) {
                                finish(name, outcome);
                            }));
}

void Service_AMF::finish(const std::string& method, const Outcome& outcome) {
    switch (outcome.kind) {
        case Outcome::Kind::Result:
            // Only the result number and the size are logged, since the reply itself may hold
            // tokens.
            log(fmt::format("{} answered {} in {} bytes", method, outcome.value["result"].asInt(), outcome.length));
            return dispatch(ServiceEvent::AMF_RESULT, outcome.value);
        case Outcome::Kind::Fault:
            log(fmt::format("{} ended in a fault", method));
            return dispatch(ServiceEvent::AMF_FAULT, method);
        case Outcome::Kind::Failure:
            log(fmt::format("{} got no answer", method));
            return dispatch(ServiceEvent::AMF_ERROR);
    }
}

}  // namespace velmor
