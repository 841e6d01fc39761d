/*
 * Looks up a request's row by its type and hands the body to that row's handler.
 */
#include "velmor/command/enter/RouteTable.h"

#include "velmor/command/enter/Gates.h"

namespace velmor {

void RouteTable::run(const EnterRequest& request) const {
    const auto found = rows_.find(request.type);
    if (found == rows_.end()) return;
    const Row& row = found->second;
    // A row that needs a role is passed over silently while there is no player record.
    if (!row.needsRole || playerRole()) row.ask(request.body);
}

// Null means that no route has this name.
const std::type_info* RouteTable::bodyType(std::string_view name) const {
    const auto found = rows_.find(name);
    return found == rows_.end() ? nullptr : found->second.body;
}

}  // namespace velmor
