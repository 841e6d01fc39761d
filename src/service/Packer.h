#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/Packet.h"

namespace velmor {

/// The codec of the socket link. A frame is a 32-bit length, a digest of 32 hexadecimal characters, and the payload:
/// a 16-bit message id and the message's fields.
class Packer {
public:
    static constexpr int kDigestSize = 32;
    static constexpr int kShortestFrame = kDigestSize + 2;
    static constexpr int kLongestFrame = 1 << 20;

    /// What outgoing frames are signed with; set at start-up.
    static inline std::string MD5_KEY;

    static std::string pack(const SocketMessage& message, std::string_view key = MD5_KEY);
    /// The MD5 of the decimal text of every payload byte, followed by the key.
    static std::string digest(std::string_view payload, std::string_view key);

    /// Takes the bytes that have just arrived and returns the packets that they complete. Digests are not checked.
    std::vector<Packet> unpack(std::string_view arrived);
    /// True after an impossible frame length, beyond which no frame can be found.
    bool isBroken() const { return broken_; }
    /// Forgets the waiting bytes, for a new connection.
    void reset() { *this = {}; }

private:
    std::string waiting_;
    bool broken_ = false;
};

}  // namespace velmor
