#pragma once

#include <functional>
#include <string_view>

#include "Scope.h"
#include "Source.h"

namespace pack {

class Tables;

/// One of the lines that a source line stands for.
struct Turn {
    std::string_view text;
    const Scope& scope;
    bool isTableRow = false;
};

/// Runs the line's leading `for` and `if` rules and visits the rest of it once for each turn. A fault gets the line's
/// place. Without `tables`, a rule over a table's rows is a fault.
void forEachTurn(const Line& line, const Scope& scope, const Tables* tables,
                 const std::function<void(const Turn&)>& visit);

/// Visits the whole numbers of `FIRST..LAST`, whose ends are expressions.
void forRange(std::string_view range, const Scope& scope, const std::function<void(double)>& visit);

}  // namespace pack
