#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace drive {

/// The calls that the client has made, and which of them a journey has accounted for.
class CallLog {
public:
    struct Call {
        std::string method;
        platform::Value args;
        int result = 0;
    };

    void add(Call call) { entries_.push_back({std::move(call)}); }
    /// The player does something: calls from here on are recent.
    void markAction() { firstRecent_ = entries_.size(); }

    /// Accounts for the oldest such call that is not accounted for yet; false when there is none.
    bool claim(const std::string& method, const std::optional<platform::Value>& args, int result);
    bool hasRecentUnclaimed(const std::string& method) const;
    std::size_t size() const { return entries_.size(); }
    int count(const std::string& method) const;
    /// The latest calls, for the report of a failure.
    std::string summary() const;

private:
    struct Entry : Call {
        bool isClaimed = false;
    };

    std::vector<Entry> entries_;
    std::size_t firstRecent_ = 0;
};

}  // namespace drive
