#include "velmor/command/net/PacketTable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velmor {

void PacketTable::add(int messageId, Handler handler) {
    if (!rows_.emplace(messageId, std::move(handler)).second) {
        throw std::logic_error(fmt::format("message {} has a row already", messageId));
    }
}

void PacketTable::handle(int messageId, GByteArray& stream) const {
    if (const auto row = rows_.find(messageId); row != rows_.end()) row->second(stream);
}

}  // namespace velmor
