/*
 * Runs the row of a replied method and pairs the reply's data with the notification to announce.
 * Both kinds of row share one map, so a method can have either a plain row or a reshaping one, not
 * both.
 */
#include "velmor/command/net/ReplyTable.h"

#include "core/Hub.h"

namespace velmor {

using platform::Notification;
using platform::Value;

void ReplyTable::add(std::string_view method, Handler handler) {
    addRow(method, [method, handler = std::move(handler)](const Value& data) {
        // A reply without data skips the handler only; the method is still announced, as it would
        // be without a row.
        if (data.isTrue()) handler(data);
        return Notification(MethodTopic{method}, data);
    });
}

void ReplyTable::addRow(std::string_view method, Row row) {
    requireNewRow(rows_.emplace(method, std::move(row)).second, "reply table", method);
}

Reply ReplyTable::handle(std::string_view method, const Value& data) const {
    const auto row = rows_.find(method);
    if (row == rows_.end()) return {data, Notification(MethodTopic{method}, data)};
    return {data, row->second(data)};
}

}  // namespace velmor
