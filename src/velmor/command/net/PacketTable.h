#pragma once

#include <functional>
#include <map>

namespace velmor {

class GByteArray;

/// What is done with each message that the socket brings, one row per message id.
class PacketTable {
public:
    /// Gets the stream after the result. It reads all that it needs before it changes anything, because a read past
    /// the end drops the packet.
    using Handler = std::function<void(GByteArray& stream)>;

    void add(int messageId, Handler handler);
    void handle(int messageId, GByteArray& stream) const;

private:
    std::map<int, Handler> rows_;
};

}  // namespace velmor
