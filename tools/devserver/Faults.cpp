/*
 * Keeps the planned faults in the order they were given and thins out values for the one that
 * omits fields. plan turns the words of a control line into an entry, and take removes the first
 * entry that fits a name, so a plan works once. The thinning draws from a generator of its own, so
 * the same value and seed lose the same fields.
 */
#include "devserver/Faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/loop/Random.h"
#include "platform/value/Number.h"

namespace devserver {
namespace {

using platform::Value;

constexpr double kSharesLeftOut[] = {0.03, 0.1, 0.3};

void leaveOut(Value& value, double share, platform::Random& random) {
    if (value.isList()) {
        for (Value& item : value.editList()) leaveOut(item, share, random);
    } else if (value.isMap()) {
        // Fields are dropped before the descent, so draws are spent only on what survives. Lists
        // keep their length; only maps inside them lose fields.
        std::erase_if(value.editMap(), [&](const Value::Entry&) { return random.next() < share; });
        for (auto& [key, field] : value.editMap()) leaveOut(field, share, random);
    }
}

}  // namespace

bool Faults::plan(const std::vector<std::string>& words) {
    using enum Fault::Kind;
    static const std::map<std::string, Fault::Kind> kinds = {
        {"refuse", Refuse}, {"fault", Status},  {"fail", Fail},         {"drop", Drop},
        {"delay", Delay},   {"garble", Garble}, {"truncate", Truncate}, {"omit", Omit}};
    const auto found = kinds.find(words.at(0));
    if (found == kinds.end()) return false;

    const bool needsAmount = found->second == Refuse || found->second == Delay || found->second == Omit;
    const int amount = words.size() == 3 ? platform::parseInt(words[2]) : 0;
    // An amount of 0 counts as missing: "delay x" and "delay x 0" both throw, and so does "drop x
    // 5", which has a word too many.
    if (needsAmount ? amount == 0 : words.size() != 2) {
        throw std::runtime_error(fmt::format("\"{}\" takes a name{}", words[0], needsAmount ? " and a number" : ""));
    }
    planned_.push_back({words[1], {found->second, amount}});
    return true;
}

Fault Faults::take(const std::string& name) {
    // The star competes by age alone, so an older "*" is taken before a newer entry with the exact
    // name.
    const auto found = std::find_if(planned_.begin(), planned_.end(),
                                    [&](const auto& each) { return each.first == name || each.first == "*"; });
    if (found == planned_.end()) return {};
    const Fault fault = found->second;
    planned_.erase(found);
    return fault;
}

Value withFieldsLeftOut(Value value, int seed) {
    platform::Random random(seed);
    leaveOut(value, kSharesLeftOut[random.between(0, std::ssize(kSharesLeftOut) - 1)], random);
    return value;
}

}  // namespace devserver
