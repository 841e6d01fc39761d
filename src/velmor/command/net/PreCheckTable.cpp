/*
 * Looks up the check of a request's method and runs it on the arguments, wrapped into one list
 * value. The keys are views, so the text of each method name must outlive the table.
 */
#include "velmor/command/net/PreCheckTable.h"

#include "core/Hub.h"

namespace velmor {

void PreCheckTable::add(std::string_view method, Check check) {
    requireNewRow(checks_.emplace(method, std::move(check)).second, "pre-check table", method);
}

bool PreCheckTable::stops(std::string_view method, const platform::Value::List& arguments) const {
    const auto found = checks_.find(method);
    return found != checks_.end() && found->second(platform::Value::list(arguments));
}

}  // namespace velmor
