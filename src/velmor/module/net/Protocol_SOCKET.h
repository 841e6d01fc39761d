#pragma once

/// The message ids of the socket link.
namespace velmor::Protocol_SOCKET {

inline constexpr int packetAskLogin = 30001;
inline constexpr int packetAskChat = 30002;
inline constexpr int packetRetLogin = 40001;
inline constexpr int packetRetChat = 40002;

/// From this id on, a message is a reply and its body begins with a 16-bit result.
inline constexpr int kFirstReplyId = 40000;

}  // namespace velmor::Protocol_SOCKET
