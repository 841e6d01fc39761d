/*
 * Searches the client's recorded calls, which lie in the order they were made, so that each call
 * can account for one expectation at most. Claiming marks an entry and keeps it, so counts and the
 * summary still include it.
 */
#include "drive/CallLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/Scene.h"
#include "platform/value/Json.h"

namespace drive {
namespace {

constexpr std::size_t kCallsReported = 8;

}  // namespace

bool CallLog::claim(const std::string& method, const std::optional<platform::Value>& args, int result) {
    for (Entry& entry : entries_) {
        if (entry.isClaimed || !matchesPattern(entry.method, method) || entry.result != result) continue;
        // Without args, a call with any arguments will do.
        if (args && !(entry.args == *args)) continue;
        entry.isClaimed = true;
        return true;
    }
    return false;
}

bool CallLog::hasRecentUnclaimed(const std::string& method) const {
    // Before the first markAction the mark is 0, and every call counts as recent.
    return std::any_of(entries_.begin() + static_cast<std::ptrdiff_t>(firstRecent_), entries_.end(),
                       [&](const Entry& entry) { return !entry.isClaimed && matchesPattern(entry.method, method); });
}

int CallLog::count(const std::string& method) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& entry) { return matchesPattern(entry.method, method); }));
}

std::string CallLog::summary() const {
    std::string lines;
    // The min keeps the unsigned subtraction from wrapping: 3 entries start at 0, 20 start at 12.
    // Arguments are cut to 100 characters.
    for (std::size_t i = entries_.size() - std::min(entries_.size(), kCallsReported); i < entries_.size(); ++i) {
        const Entry& call = entries_[i];
        lines +=
            fmt::format("  call: {} {:.100} result {}\n", call.method, platform::json::write(call.args), call.result);
    }
    return lines;
}

}  // namespace drive
