/*
 * Evaluates small formulas embedded in text. interpolate() finds the braces and hands the formulas
 * to evaluate(), where a Parser computes the result while reading, without building a tree. Values
 * are numbers or texts and convert on demand; names are looked up in the Scope, functions and
 * operators in two tables. A Fault thrown on the way is extended by evaluate() with the formula's
 * text.
 */
#include "Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <variant>
#include <vector>

#include "Gradient.h"
#include "Source.h"

namespace pack {
namespace {

// A text that parses as a number acts as one, so '1' + 2 is 3. A number that is not finite may
// pass through a calculation and is refused when its text is needed, as it is for a final result.
class Value {
public:
    Value(double number) : value_(number) {}
    Value(std::string text) : value_(std::move(text)) {}

    std::string text() const {
        const double* number = std::get_if<double>(&value_);
        if (number && !std::isfinite(*number)) throw Fault("the result is not a finite number");
        return number ? formatNumber(*number) : std::get<std::string>(value_);
    }
    double number() const {
        const double* number = std::get_if<double>(&value_);
        return number ? *number : toNumber(text());
    }
    bool isNumber() const { return std::holds_alternative<double>(value_) || parseNumber(text()); }
    bool isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }
    // Two numeric values compare by amount, so different spellings of one number are equal;
    // otherwise the texts decide.
    bool equals(const Value& other) const {
        return isNumber() && other.isNumber() ? number() == other.number() : text() == other.text();
    }

private:
    std::variant<double, std::string> value_;
};

// The evaluated arguments of one function call, with the scope in which colours are looked up.
// Indexes are not checked here; fewestValues guarantees the ones that a function reads.
struct Call {
    std::vector<Value> values;
    const Scope& scope;

    double number(size_t i) const { return values[i].number(); }
    double radians(size_t i) const { return number(i) * std::numbers::pi / 180; }
    Colour colour(size_t i) const { return scope.colour(values[i].text()); }
};

// The same seeds give the same number, from 0 up to but not including 1. The comma after each seed
// keeps (1, 23) and (12, 3) apart, and the top 53 bits are as many as a double holds exactly.
Value random(const Call& call) {
    uint64_t state = 0x9e3779b97f4a7c15;
    for (const Value& seed : call.values) {
        for (const unsigned char c : seed.text() + ",") {
            state = (state ^ c) * 0xbf58476d1ce4e5b9;
            state ^= state >> 29;
        }
    }
    return static_cast<double>(state >> 11) / static_cast<double>(uint64_t{1} << 53);
}

// The index wraps both ways. With three choices, -1 gives (-1 % 3 + 3) % 3 = 2, the third one, and
// 3 gives the first. The table demands two values, so count is at least 1 and the remainder is
// defined.
Value pick(const Call& call) {
    const long count = std::ssize(call.values) - 1;
    return call.values[1 + (std::lround(std::floor(call.number(0))) % count + count) % count];
}

// A number gives the position of the colour after it. In down(#fff, 50, #000) the first stop has
// no position and the second has 50. A number with no colour after it is dropped.
Value gradient(std::string_view kind, const Call& call) {
    std::vector<GradientStop> stops;
    std::optional<double> place;
    for (size_t i = 0; i < call.values.size(); ++i) {
        if (call.values[i].isNumber()) {
            place = call.number(i);
        } else {
            stops.push_back({call.colour(i), place});
            place.reset();
        }
    }
    return gradientFill(kind, stops);
}

struct Function {
    std::string_view name;
    size_t fewestValues;
    Value (*run)(const Call&);
};

// fewestValues is only a lower bound, since pick, rand and the gradients read as many values as
// they are given.
constexpr Function kFunctions[] = {
    {"floor", 1, [](const Call& c) -> Value { return std::floor(c.number(0)); }},
    {"ceil", 1, [](const Call& c) -> Value { return std::ceil(c.number(0)); }},
    {"round", 1, [](const Call& c) -> Value { return std::round(c.number(0)); }},
    {"abs", 1, [](const Call& c) -> Value { return std::abs(c.number(0)); }},
    {"sqrt", 1, [](const Call& c) -> Value { return std::sqrt(c.number(0)); }},
    {"pow", 2, [](const Call& c) -> Value { return std::pow(c.number(0), c.number(1)); }},
    {"min", 2, [](const Call& c) -> Value { return std::min(c.number(0), c.number(1)); }},
    {"max", 2, [](const Call& c) -> Value { return std::max(c.number(0), c.number(1)); }},
    {"sin", 1, [](const Call& c) -> Value { return std::sin(c.radians(0)); }},
    {"cos", 1, [](const Call& c) -> Value { return std::cos(c.radians(0)); }},
    {"pad", 2,
     [](const Call& c) -> Value {
         // pad(7, 3) gives "007"; a text longer than the width is left whole. The width is held
         // between 1 and 20.
         return fmt::format("{:0>{}}", c.values[0].text(), std::clamp(std::lround(c.number(1)), 1L, 20L));
     }},
    {"pick", 2, pick},
    {"rand", 1, random},
    {"light", 2, [](const Call& c) -> Value { return c.colour(0).light(c.number(1)).text(); }},
    {"dark", 2, [](const Call& c) -> Value { return c.colour(0).dark(c.number(1)).text(); }},
    {"fade", 2, [](const Call& c) -> Value { return c.colour(0).fade(c.number(1)).text(); }},
    {"mix", 3, [](const Call& c) -> Value { return c.colour(0).mix(c.colour(1), c.number(2)).text(); }},
    {"quality", 1, [](const Call& c) -> Value { return c.scope.colour("quality" + c.values[0].text()).text(); }},
    {"down", 2, [](const Call& c) { return gradient("down", c); }},
    {"across", 2, [](const Call& c) { return gradient("across", c); }},
    {"radial", 2, [](const Call& c) { return gradient("radial", c); }},
};

using Operand = const Value&;

// A higher binding holds tighter. Both operands arrive evaluated, so && and || do not skip a right
// side that throws.
struct Operator {
    std::string_view sign;
    int binding;
    Value (*run)(Operand, Operand);
};

// A sign stands before any shorter one that it starts with.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"&&", 2, [](Operand a, Operand b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return a.equals(b); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return !a.equals(b); }},
    {"<=", 4, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">=", 4, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<", 4, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {">", 4, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"+", 5,
     [](Operand a, Operand b) {
         return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
     }},
    {"-", 5, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 6, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 6, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", 6, [](Operand a, Operand b) -> Value { return std::fmod(a.number(), b.number()); }},
};

/// Computes while it reads, by precedence climbing.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    // Refuses leftovers, so "1 2" is a fault and not 1.
    Value whole() {
        Value value = choice();
        if (!trim(rest_).empty()) throw Fault(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    // Skips spaces even when the sign does not follow. number() relies on that, as from_chars
    // accepts no leading space.
    bool take(std::string_view sign) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) throw Fault(fmt::format("expected '{}'", sign));
    }

    // Both branches are computed before one is chosen, so a fault in the unused one is still
    // thrown. Recursion in the last branch lets a ? b : c ? d : e group to the right.
    Value choice() {
        Value condition = binary(1);
        if (!take("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    // Takes operators that bind at least as tightly as `loosest`. The right side starts one level
    // tighter, so equal operators group to the left: in 10 - 4 - 3 the inner call stops at the
    // second minus, giving 6 and then 3. In 1 + 2 * 3 the inner call goes on and takes 2 * 3
    // first.
    Value binary(int loosest) {
        Value left = operand();
        while (true) {
            rest_ = trim(rest_);
            const auto found = std::find_if(std::begin(kOperators), std::end(kOperators),
                                            [&](const Operator& op) { return rest_.starts_with(op.sign); });
            if (found == std::end(kOperators) || found->binding < loosest) return left;
            rest_.remove_prefix(found->sign.size());
            left = found->run(left, binary(found->binding + 1));
        }
    }

    Value operand() {
        // A prefix applies to the next operand alone, so -2 + 5 is 3.
        if (take("-")) return -operand().number();
        if (take("!")) return !operand().isTrue();
        if (take("#")) return "#" + name();
        if (take("'")) return quoted();
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return number();
        const std::string word = name();
        if (take("(")) return call(word);
        if (const std::string* value = scope_.find(word)) return *value;
        throw Fault(fmt::format("unknown name '{}'", word));
    }

    Value quoted() {
        // There are no escapes: the next quote ends the text. Without one, the text runs to the
        // end and expect() throws.
        const std::string text(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(text.size());
        expect("'");
        return text;
    }

    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) throw Fault("expected a value");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string name() {
        const std::string word(rest_.begin(), std::find_if(rest_.begin(), rest_.end(), [](unsigned char c) {
                                   return !std::isalnum(c) && c != '_';
                               }));
        rest_.remove_prefix(word.size());
        return word;
    }

    Value call(const std::string& word) {
        Call call{{}, scope_};
        // At least one value is read, so empty parentheses are a fault. The values are computed
        // before the function's name is checked.
        do call.values.push_back(choice());
        while (take(","));
        expect(")");
        for (const Function& function : kFunctions) {
            if (function.name != word) continue;
            if (call.values.size() < function.fewestValues) throw Fault(fmt::format("too few values for '{}'", word));
            return function.run(call);
        }
        throw Fault(fmt::format("unknown function '{}'", word));
    }

    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

std::string evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Parser(expression, scope).whole().text();
    } catch (const Fault& fault) {
        throw Fault(fmt::format("{} in {{{}}}", fault.what(), expression));
    }
}

// The first closing brace ends a formula, even inside quotes. With x = 5, {"a":{x}} becomes
// {"a":5}: the brace before the quote is copied, {x} is replaced, and the last brace is copied as
// plain text.
std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with("X}") || text.starts_with('}') || text.starts_with('"')) {
            result += '{';
            continue;
        }
        const size_t close = text.find('}');
        if (close == text.npos) throw Fault("'{' is never closed");
        result += evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace pack
