/*
 * Finds the handler of a message by its id and runs it on the stream. `emplace` leaves an existing
 * row as it is and reports the duplicate to `requireNewRow`, while a message without a row is
 * passed over silently.
 */
#include "velmor/command/net/PacketTable.h"

#include <fmt/format.h>

#include "core/Hub.h"

namespace velmor {

void PacketTable::add(int messageId, Handler handler) {
    requireNewRow(rows_.emplace(messageId, std::move(handler)).second, "packet table", fmt::to_string(messageId));
}

void PacketTable::handle(int messageId, GByteArray& stream) const {
    if (const auto row = rows_.find(messageId); row != rows_.end()) row->second(stream);
}

}  // namespace velmor
