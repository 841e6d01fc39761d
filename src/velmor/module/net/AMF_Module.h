#pragma once

#include <functional>
#include <map>

#include "velmor/events/NetEvent.h"
#include "velmor/module/IModule.h"

namespace velmor {
class Service_AMF;
}

namespace velmor::model {

/// The pending calls, at most one per method. It turns each reply envelope into an alert, or into the method's
/// notification and the caller's callback, and counts the busy popup for the calls that ask for it.
class AMF_Module : public IModule {
public:
    static constexpr std::string_view NAME = "amf";
    static constexpr double kTimeout = 8000;

    /// Gets the envelope of a successful reply before anybody else.
    using ReplyHook = std::function<Reply(const Value& envelope)>;

    /// The transport must outlive this model or be replaced.
    void setService(Service_AMF& service) { service_ = &service; }
    void addCallbackFunction(ReplyHook hook) { hook_ = std::move(hook); }

    void request(const WebRequest& request);
    void result(const Value& envelope);
    /// Ends one call, or every call, as a transport failure. Their late replies are not heard.
    void fail(std::string_view protocol);
    void removeAll() override;
    /// Ends a call without telling anybody, and leaves the busy popup to the caller. Its reply is not heard. From the
    /// call's own callback, the ending under way goes on and counts the busy popup down as it would have.
    void abandon(std::string_view protocol);

    /// A call is pending until its reply has been handled.
    bool isRrequesting(std::string_view protocol) const { return pending_.contains(protocol); }
    bool hasPendingCalls() const { return !pending_.empty(); }
    /// The method's name followed by its arguments, and the data of its reply. Both are none unless it is pending.
    Value getRrequestData(std::string_view protocol) const;
    Value getResultData(std::string_view protocol) const;

private:
    struct PendingCall;

    Ref<PendingCall> find(std::string_view protocol) const;
    void succeed(PendingCall& call, const Value& envelope);
    void refuse(PendingCall& call, int result);
    void fail(const std::vector<Ref<PendingCall>>& calls);
    void forget(PendingCall& call);

    Service_AMF* service_ = nullptr;
    ReplyHook hook_;
    std::map<std::string, Ref<PendingCall>, std::less<>> pending_;
};

/// Tells the caller of a request that never went out, in the next frame.
void reportUnsent(const WebRequest& request, NoReply why);

}  // namespace velmor::model
