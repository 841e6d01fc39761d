/*
 * Tracks each remote call from sending to its single ending. A request is stored under its method
 * name, with a transfer and a timeout; result matches the reply's command to it and hands it to
 * succeed, refuse or fail, while a timeout goes straight to fail. These endings run the caller's
 * code in guarded steps, count the busy popup down, and forget the call before onNoReply, so that
 * onNoReply can request the same method again.
 */
#include "velmor/module/net/AMF_Module.h"

#include <algorithm>
#include <stdexcept>

#include "core/Manager.h"
#include "core/text/Langage.h"
#include "platform/loop/Loop.h"
#include "service/Service_AMF.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"

namespace velmor::model {
namespace {

constexpr int kTextNetworkFailed = 2018;
constexpr int kTextSessionLost = 2035;

/// An error in one step of a call's ending goes to the log and does not keep the other steps from running.
void guarded(const std::function<void()>& step) {
    Loop::current().guarded(step);
}

}  // namespace

// Held by Ref because a call outlives its entry in pending_: the ending under way and the retry of
// an open alert still use it.
struct AMF_Module::PendingCall {
    std::string protocol;
    Value::List request_data;
    ReplyCallback callback;
    Callback<NoReply> onNoReply;
    Callback<> onRetry;
    bool isLoading = false;
    Value result_data;
    Subscription transfer;
    Subscription timeout;
};

void AMF_Module::request(const WebRequest& request) {
    if (isRrequesting(request.protocol)) return reportUnsent(request, NoReply::dropped);

    const auto call = make<PendingCall>(PendingCall{std::string(request.protocol), request.data, request.callback,
                                                    request.onNoReply, request.onRetry, request.isLoading});
    // Only the stored copy starts with the method name; the transport gets the name and the bare
    // arguments separately.
    call->request_data.insert(call->request_data.begin(), request.protocol);
    call->transfer = service_->request(request.protocol, request.data);
    // The timer owns a copy of the name, as the request may be gone by then. forget cancels it, so
    // it cannot end a later call of the same method.
    call->timeout = after(kTimeout, [this, protocol = call->protocol] { fail(protocol); });
    pending_.emplace(call->protocol, call);
    if (call->isLoading) send(NET_LOADING_SHOW_VIEW);
}

void AMF_Module::result(const Value& envelope) {
    if (envelope["command"].isNone()) throw std::runtime_error("服务器返回数据，command为null");
    const Ref<PendingCall> call = find(envelope["command"].asText());
    // The reply of a call that has already timed out or been abandoned ends here.
    if (!call) return;

    // Stored before any handler runs, so that getResultData answers inside the callbacks.
    call->result_data = envelope["data"];
    const int result = envelope["result"].asInt();
    // A negative result raises no alert in refuse, and a 0 without data would pass as success. A
    // caller with onRetry gets the network alert instead, which offers the retry.
    const bool wouldStallSilently = result < 0 || (result == 0 && call->result_data.isNone());
    if (call->onRetry && wouldStallSilently) return fail(std::vector{call});
    if (result != 0) return refuse(*call, result);
    succeed(*call, envelope);
}

void AMF_Module::succeed(PendingCall& call, const Value& envelope) {
    bool calledBack = false;
    guarded([&] {
        const Value& data = call.result_data;
        const Reply reply = hook_ ? hook_(envelope) : Reply{data, Notification(MethodTopic{call.protocol}, data)};
        if (reply.notification) send(*reply.notification);
        // Set before the callback runs, so a callback that throws still counts as told. Only an
        // error in the hook or in sending the notification leads to NoReply::failed below.
        calledBack = true;
        call.callback(&reply);
    });
    if (call.isLoading) guarded([] { send(NET_LOADING_REMOVE_VIEW); });
    forget(call);
    if (!calledBack) call.onNoReply(NoReply::failed);
}

void AMF_Module::refuse(PendingCall& call, int result) {
    const AlertKind kind = result == kTextSessionLost ? AlertEvent::EXIT : AlertEvent::WARNING_TIPS;
    // A positive result doubles as the id of the text to show; 2035 also changes the alert's kind
    // to EXIT.
    if (result > 0) guarded([&] { showAlert({.kind = kind, .text = tr(result), .onLeave = call.onRetry}); });
    // Also for a call that did not count it up: its caller may have.
    guarded([] { send(NET_LOADING_REMOVE_VIEW); });
    forget(call);
    call.onNoReply(NoReply::refused);
}

void AMF_Module::fail(std::string_view protocol) {
    if (const auto call = find(protocol)) fail(std::vector{call});
}

void AMF_Module::removeAll() {
    // Copied first, because forget erases from pending_ while the calls are being ended.
    std::vector<Ref<PendingCall>> calls;
    for (const auto& [protocol, call] : pending_) calls.push_back(call);
    fail(calls);
}

void AMF_Module::fail(const std::vector<Ref<PendingCall>>& calls) {
    for (const auto& call : calls) guarded([&] { call->callback(nullptr); });
    // One alert serves the whole group, and leaving it retries each call. The captured Refs keep
    // the calls alive until then.
    const auto retryAll = owned([calls] {
        for (const auto& call : calls) call->onRetry();
    });
    if (Manager::language()) {
        guarded([&] {
            showAlert({.kind = AlertEvent::WARNING_TIPS, .text = tr(kTextNetworkFailed), .onLeave = retryAll});
        });
    }

    // One count-down for each call that counted the busy popup up, and at least one. A single one for several such
    // calls would leave the popup, which swallows every touch, up with nothing pending.
    const auto counted = std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call->isLoading; });
    // No loading calls give one count-down, one gives one, and three give three.
    for (int i = 0; i < counted || i == 0; ++i) guarded([] { send(NET_LOADING_REMOVE_VIEW); });

    for (const auto& call : calls) forget(*call);
    // A second loop, so that the whole group is forgotten before any caller hears of it; otherwise
    // a request for a method later in the group would be dropped as still pending.
    for (const auto& call : calls) guarded([&] { call->onNoReply(NoReply::failed); });
}

void AMF_Module::abandon(std::string_view protocol) {
    if (const auto call = find(protocol)) forget(*call);
}

// The caller must hold a Ref of its own, since the erase may release the one in pending_ while the
// reference is still in use.
void AMF_Module::forget(PendingCall& call) {
    call.transfer.cancel();
    call.timeout.cancel();
    // A callback may have abandoned the call and asked its method anew; that call stays pending.
    if (const auto found = pending_.find(call.protocol); found != pending_.end() && found->second.get() == &call) {
        pending_.erase(found);
    }
}

Value AMF_Module::getRrequestData(std::string_view protocol) const {
    const auto call = find(protocol);
    return call ? Value::list(call->request_data) : Value();
}

Value AMF_Module::getResultData(std::string_view protocol) const {
    const auto call = find(protocol);
    return call ? call->result_data : Value();
}

Ref<AMF_Module::PendingCall> AMF_Module::find(std::string_view protocol) const {
    const auto found = pending_.find(protocol);
    return found == pending_.end() ? nullptr : found->second;
}

void reportUnsent(const WebRequest& request, NoReply why) {
    // Copies the handler alone, as the request need not live until the posted task runs.
    if (request.onNoReply) Loop::current().post(detached([tell = request.onNoReply, why] { tell(why); }));
}

}  // namespace velmor::model
