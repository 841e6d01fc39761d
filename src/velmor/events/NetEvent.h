#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/event/Callback.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

struct Packet;
struct SocketMessage;

/// The notification of a method whose reply is not reshaped: `MethodTopic{Protocol_AMF::lockCard}`.
using MethodTopic = platform::Topic<platform::Value>;

/// A successful reply, after the models have taken their share of it.
struct Reply {
    /// As the server sent it.
    platform::Value data;
    /// What announces it. Absent when the method's row had nothing to make its result from.
    std::optional<platform::Notification> notification;

    /// What the method's row made of the data, or null.
    template <class Body>
    const Body* result(platform::Topic<Body> /*method*/) const {
        return notification ? notification->body<Body>() : nullptr;
    }
};

/// Gets the reply, or null when the transport failed. A call that the server refuses does not call back.
using ReplyCallback = platform::Callback<const Reply*>;

enum class NoReply {
    blocked,  ///< By its pre-check.
    dropped,  ///< Never sent: the same method is pending, or it is an error report on a desktop run.
    refused,  ///< By the server, with a result other than 0.
    failed    ///< No usable answer came.
};

/// One call of a gateway method. While a call of the same method is pending, another is dropped.
struct WebRequest {
    std::string_view protocol;  ///< One of `Protocol_AMF`.
    platform::Value::List data;
    ReplyCallback callback;
    bool isLoading = false;  ///< Whether the busy popup shows meanwhile.
    /// Runs once the call has ended without a reply, and never inside the request.
    platform::Callback<NoReply> onNoReply;
    /// For a call without which the game cannot go on: whatever goes wrong shows an alert, and this runs when the
    /// player has closed it.
    platform::Callback<> onRetry;
};

/// A callback for successful replies only. The handler takes the reply's data or nothing:
///
///     .callback = onReply(owned([this](const Value& data) { ... }))
template <class Function>
ReplyCallback onReply(platform::Owned<Function> handler) {
    auto call = [next = platform::Callback<const platform::Value&>(handler)](const Reply* reply) {
        if (reply) next(reply->data);
    };
    return platform::Owned<decltype(call)>{handler.lifeline, std::move(call)};
}

/// The same for a method whose row reshapes the reply; the handler takes the row's result:
///
///     .callback = onReply(TOWER_INFO, owned(&TowerMediator::showFloors))
template <class Body, class Function>
ReplyCallback onReply(platform::Topic<Body> method, platform::Owned<Function> handler) {
    auto call = [method, next = platform::Callback<const Body&>(handler)](const Reply* reply) {
        if (const Body* result = reply ? reply->result(method) : nullptr) next(*result);
    };
    return platform::Owned<decltype(call)>{handler.lifeline, std::move(call)};
}

struct SocketAddress {
    std::string url;
    int port = 0;
};

inline constexpr platform::Topic<WebRequest> WEB_REQUEST{"WebRequestCommand"};
/// Carries a reply envelope: {command, result, data, serverTime}.
inline constexpr platform::Topic<platform::Value> WEB_RESULT{"WebResultCommand"};

inline constexpr platform::Topic<SocketAddress> SOCKET_CONNECT{"SocketConnectCommand"};
/// While the link is down, the message is lost and the link is opened. The bodies are in service/Packet.h.
inline constexpr platform::Topic<SocketMessage> SOCKET_REQUEST{"SocketRequestCommand"};
inline constexpr platform::Topic<Packet> SOCKET_RESULT{"SocketResultCommand"};
inline constexpr platform::Topic<> ASK_SOCKET_LOGIN{"AskSocketLoginCommand"};

/// The sections that any reply may carry, in the order in which they are sent.
inline constexpr platform::Topic<platform::Value> UPDATE_CARD_DATA{"UpdateCardDataCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_ROLE_DATA{"UpdateRoleDataCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_BACKPACK{"UpdateBackpackCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_TASK_DATA{"UpdateTaskDataCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_DAY_DATA{"UpdateDayDataCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_EQUIP_LIST_DATA{"UpdateEquipListDataCommand"};
inline constexpr platform::Topic<platform::Value> UPDATE_BARRIER{"UpdateBarrierCommand"};

}  // namespace velmor
