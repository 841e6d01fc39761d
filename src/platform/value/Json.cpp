/*
 * Reads JSON into a Value and writes it back. Reading builds no intermediate document: the parser
 * reports events to a Builder, which keeps a stack of open containers and adds each one to its
 * parent when it closes. Writing is a recursive walk that appends to a single string. Failures in
 * reading leave as Error, which tryParse() turns into an empty result.
 */
#include "platform/value/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace platform::json {
namespace {

using Json = nlohmann::json;

// The 65th container inside one another is refused, which bounds the recursion of later walks over
// the value, such as append().
constexpr size_t kMaxDepth = 64;

/// Builds a `Value` straight from the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
public:
    // Moves the result out, so call it once, after parsing.
    Value take() { return std::move(result_); }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return add({}); }
    bool start_array(size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }
    bool start_object(size_t) override { return open(Value::map()); }
    bool end_object() override { return close(); }

    // Chooses where the next value goes. In {"a":1,"b":2,"a":3} the second "a" finds place 0
    // again, so the result is a = 3, then b = 2.
    bool key(string_t& name) override {
        Container& map = open_.back();
        // The size before insertion is the index the new entry will get. The name is copied here,
        // so it can still be moved from below.
        const auto [known, isNew] = map.places.try_emplace(name, map.value.size());
        if (isNew) map.value.editMap().emplace_back(std::move(name), Value());
        map.place = known->second;
        return true;
    }

    // Throwing leaves the parser at once, so parse() need not look at the result of sax_parse().
    bool parse_error(size_t, const std::string&, const Json::exception& error) override { throw Error(error.what()); }

private:
    // A list or map that is still being filled. `place` is the index of the entry that awaits its
    // value; it is kept per container, so a nested map does not disturb it.
    struct Container {
        Value value;
        std::unordered_map<std::string, size_t> places;  // of a map's keys: a repeated key replaces the earlier value
        size_t place = 0;
    };

    // Puts a finished value where it belongs: it is the whole result if nothing is open, else the
    // next list item or the value of the latest key.
    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& parent = open_.back(); parent.value.isList()) {
            parent.value.push(std::move(value));
        } else {
            parent.value.editMap()[parent.place].second = std::move(value);
        }
        return true;
    }

    bool open(Value container) {
        if (open_.size() == kMaxDepth) throw Error("JSON is nested too deeply");
        open_.push_back({std::move(container)});
        return true;
    }

    bool close() {
        // Taken off the stack before it is added, so that add() sees the parent on top.
        Value container = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(container));
    }

    std::vector<Container> open_;
    Value result_;
};

// Invalid UTF-8 is replaced, as the library's default would be to throw.
std::string quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void append(std::string& text, const Value& value) {
    const char* separator = "";
    switch (value.kind()) {
        case Value::Kind::None:
        case Value::Kind::Bytes: text += "null"; break;
        case Value::Kind::Flag: text += value.isTrue() ? "true" : "false"; break;
        // Checked on the exact number, because asText() would write NaN and the infinities as 0.
        case Value::Kind::Number: text += std::isfinite(value.exactNumber()) ? value.asText() : "null"; break;
        case Value::Kind::Text: text += quoted(value.asText()); break;
        case Value::Kind::List:
            text += '[';
            // The exchange yields an empty text the first time and a comma from then on.
            for (const Value& item : value.asList()) append(text += std::exchange(separator, ","), item);
            text += ']';
            break;
        case Value::Kind::Map:
            text += '{';
            for (const auto& [key, member] : value.asMap()) {
                append(text += std::exchange(separator, ",") + quoted(key) + ':', member);
            }
            text += '}';
            break;
    }
}

}  // namespace

Value parse(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

std::optional<Value> tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string write(const Value& value) {
    std::string text;
    append(text, value);
    return text;
}

}  // namespace platform::json
