/*
 * Describes the channel's SDK and its login, payment and share methods as values, and builds the
 * adapter object for each description. The `className` of an entry is looked up in `makeAdapter`,
 * cast to the interface that the caller needs, and handed over together with the entry. The SDK is
 * set up and registered before the three method lists are filled.
 */
#include "velmor/facade/ChannelAdapters.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/mvc/Facade.h"
#include "platform/value/Json.h"
#include "velmor/BuildSettings.h"
#include "velmor/Config.h"
#include "velmor/login/Login_QN.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/pay/PayList.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/pay/Pay_QN.h"
#include "velmor/sdk/SDK_QN.h"

namespace velmor {
namespace {

// What a build for another channel changes: these four lists, and the classes that they name.

Value sdkEntry() {
    Value entry = json::parse(R"({"className": "com.velmor.sdk.SDK_QN"})");
    entry.set("sdkArg", Value::list({build::kChannelDeveloperId, build::kChannelGameId}));
    return entry;
}

Value::List loginMethods() {
    return {json::parse(R"({"name": "3104", "loginType": "QN", "buttonType": "buttonR",
                            "className": "com.velmor.login.Login_QN", "id": "", "loginArg": [], "defaultLogin": "0"})")};
}

Value::List paymentMethods() {
    Value entry = json::parse(R"({"name": "3672", "itemType": "QN|1", "className": "com.velmor.pay.Pay_QN",
                                  "payerType": "QN"})");
    // The callback address is joined when the list is built, so `Config::GATEWAY_BASE` must be set
    // by then.
    entry.set("payerArg", Value::list({Config::GATEWAY_BASE + build::kPayCallbackPath}));
    return {entry};
}

Value::List shareMethods() {
    // An empty list is valid: the loop over it does not run, and no share method is added.
    return {};
}

// Class names are only compared as text here, so a new adapter needs a line of its own as well as
// an entry. Each match makes a new object, and an unknown name gives null.
Ref<EventDispatcher> makeAdapter(std::string_view className) {
    if (className == "com.velmor.sdk.SDK_ANDROID") return make<SDK_ANDROID>();
    if (className == "com.velmor.sdk.SDK_QN") return make<SDK_QN>();
    if (className == "com.velmor.login.Login_QN") return make<Login_QN>();
    if (className == "com.velmor.pay.Pay_QN") return make<Pay_QN>();
    return nullptr;
}

template <class Contract>
Ref<Contract> adapterOf(const Value& entry) {
    const std::string className = entry["className"].asText();
    // The cast gives null both for an unknown name and for an adapter that lacks the wanted
    // interface, so the one check below catches either mistake at start-up.
    const auto adapter = std::dynamic_pointer_cast<Contract>(makeAdapter(className));
    if (!adapter) throw std::logic_error(fmt::format("this build has no adapter class {} of that kind", className));
    return adapter;
}

}  // namespace

void addChannelAdapters(Facade& facade) {
    using namespace model;
    const Value description = sdkEntry();
    const auto sdk = adapterOf<ISDK>(description);
    // The arguments go in before registration, so whoever finds the proxy finds it already set up.
    sdk->reset(description["sdkArg"].items());
    facade.registerProxy(ISDK::NAME, sdk);

    for (const Value& entry : loginMethods()) facade.proxy<LoginList>().addLoginObj(entry, adapterOf<ILoginer>(entry));
    for (const Value& entry : paymentMethods()) facade.proxy<PayList>().addPayObj(entry, adapterOf<IPayer>(entry));
    for (const Value& entry : shareMethods()) facade.proxy<ShareList>().addShareObj(entry, adapterOf<ISharer>(entry));
}

}  // namespace velmor
