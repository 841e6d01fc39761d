#pragma once

#include <vector>

#include "service/GByteArray.h"
#include "service/GByteType.h"

namespace velmor {

/// A message to send over the socket.
struct SocketMessage {
    int id = 0;
    std::vector<GByteType> fields;
};

/// A message received over the socket.
struct Packet {
    int type = 0;
    GByteArray stream;  ///< The digest and the payload, positioned on the first byte after the message id.
};

}  // namespace velmor
