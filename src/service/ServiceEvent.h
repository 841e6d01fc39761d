#pragma once

#include <string>

#include "platform/event/Event.h"

namespace platform {
class Value;
}

namespace velmor {

struct Packet;

/// The events of the two transports.
namespace ServiceEvent {

/// A line without arguments, reply fields or field values, for these hold tokens and keys.
inline constexpr platform::EventType<std::string> LOG{"log"};

/// A reply envelope has arrived.
inline constexpr platform::EventType<platform::Value> AMF_RESULT{"amf_result"};
/// The gateway answered the named method with a remoting fault.
inline constexpr platform::EventType<std::string> AMF_FAULT{"amf_fault"};
/// The gateway cannot be reached or understood.
inline constexpr platform::EventType<> AMF_ERROR{"amf_error"};

inline constexpr platform::EventType<> SUCCESS{"success"};
inline constexpr platform::EventType<Packet> SYNC{"sync"};
/// The link is down, and not through `close`.
inline constexpr platform::EventType<> CLOSE{"com.net.close"};
/// Every attempt to connect has failed; carries the last one's error number.
inline constexpr platform::EventType<int> SOCKET_ERROR{"socket_error"};

}  // namespace ServiceEvent
}  // namespace velmor
