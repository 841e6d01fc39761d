/*
 * Expands the `for` and `if` rules at the front of a source line. `expand` takes one rule off,
 * calls itself on what follows the colon, and hands the turn to the visitor once no rule is left.
 * Each `for` keeps its values in a scope whose parent is the scope around it, so inner rules see
 * outer names. A turn refers to text and scopes that live no longer than the expansion, so a
 * visitor must copy what it wants to keep.
 */
#include "Rules.h"

#include "Expression.h"
#include "Tables.h"

namespace pack {
namespace {

constexpr double kLongestRange = 100000;

using Visitor = std::function<void(const Turn&)>;

/// Calls `next` after putting each turn's values into `inner`.
void runListRule(std::string_view rule, const Scope& outer, Scope& inner, const std::function<void()>& next) {
    const size_t in = rule.find(" in ");
    if (in == rule.npos) throw Fault("expected 'for NAME in ...:' or 'for @TABLE:'");
    const std::vector<std::string> names = splitOutside(rule.substr(0, in), ',');
    const std::vector<std::string> items = words(rule.substr(in + 4));
    // A range must be the sole item; beside other items, a word with `..` is a plain value.
    if (items.size() == 1 && items[0].find("..") != std::string::npos) {
        forRange(items[0], outer, [&](double number) {
            inner.set(names[0], number);
            next();
        });
        return;
    }
    // `for a, b in x=1 y=2:` gives two turns, a=x b=1 and then a=y b=2. With a single name the
    // item is not split, so its value may hold `=`.
    for (const std::string& item : items) {
        const std::vector<std::string> values = names.size() == 1 ? std::vector{item} : splitOutside(item, '=');
        if (values.size() != names.size()) throw Fault("'" + item + "' does not have a value for each name");
        for (size_t i = 0; i < names.size(); ++i) inner.set(names[i], interpolate(unquote(values[i]), outer));
        next();
    }
}

void expand(const Turn& turn, const Tables* tables, const Visitor& visit) {
    const bool isCondition = turn.text.starts_with("if {");
    if (!isCondition && !turn.text.starts_with("for ")) return visit(turn);
    // A colon inside braces or quotes belongs to the rule and does not end it.
    const size_t colon = findOutside(turn.text, ':');
    if (colon == turn.text.npos) throw Fault("a rule ends with ':'");
    const std::string_view rest = trim(turn.text.substr(colon + 1));
    if (isCondition) {
        // The text from position 3 still has its opening brace, which `interpolate` gets along
        // with the rest. Any result but exactly "0" holds, even an empty one.
        const bool holds = interpolate(trim(turn.text.substr(3, colon - 3)), turn.scope) != "0";
        if (holds) expand({rest, turn.scope, turn.isTableRow}, tables, visit);
        return;
    }
    const std::string_view rule = trim(turn.text.substr(4, colon - 4));
    const bool overTable = rule.starts_with('@');

    // One scope serves all turns of this rule, and each turn overwrites the last one's values.
    // `index` counts from 0 and is set after the rule's own names, so it wins over a name or
    // column called `index`.
    Scope inner(&turn.scope);
    double index = 0;
    const auto next = [&] {
        inner.set("index", index++);
        expand({rest, inner, turn.isTableRow || overTable}, tables, visit);
    };
    if (!overTable) return runListRule(rule, turn.scope, inner, next);

    const Table* table = tables ? tables->find(std::string(rule.substr(1))) : nullptr;
    if (!table) throw Fault("there is no table '" + std::string(rule.substr(1)) + "' to go through here");
    for (const Row& row : table->rows) {
        for (size_t i = 0; i < row.fields.size(); ++i) inner.set(table->columns[i].name, row.fields[i]);
        next();
    }
}

}  // namespace

void forEachTurn(const Line& line, const Scope& scope, const Tables* tables, const Visitor& visit) {
    // The visitor runs inside `at` as well, so its own faults get the line's place too.
    at(line.place, [&] { expand({line.text, scope}, tables, visit); });
}

void forRange(std::string_view range, const Scope& scope, const std::function<void(double)>& visit) {
    const std::string text = interpolate(range, scope);
    const size_t dots = text.find("..");
    if (dots == text.npos) throw Fault("expected FIRST..LAST");
    const double first = toNumber(evaluate(text.substr(0, dots), scope));
    const double last = toNumber(evaluate(text.substr(dots + 2), scope));
    if (last - first > kLongestRange) throw Fault("the range " + text + " is too long");
    // Both ends count: `2..4` visits 2, 3 and 4, while `4..2` visits nothing.
    for (int step = 0; step <= last - first; ++step) visit(first + step);
}

}  // namespace pack
