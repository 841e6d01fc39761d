#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/value/Number.h"

namespace platform {

/// What AMF and JSON hold, and the one home of loose reading: no reader throws, whatever the value is.
///
/// Copies are cheap: containers are shared until one holder changes them. A reference from `edit` is therefore good
/// only until its container is next copied or changed.
class Value {
public:
    enum class Kind : std::uint8_t { None, Flag, Number, Text, Bytes, List, Map };
    using Bytes = std::vector<std::uint8_t>;
    using List = std::vector<Value>;
    using Entry = std::pair<std::string, Value>;
    using Map = std::vector<Entry>;  ///< In wire order.

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    template <class Integer>
    requires std::is_integral_v<Integer> Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(const void*) = delete;  // would silently become a flag
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    static Value bytes(Bytes bytes);
    static Value list(List items = {});
    static Value map(Map entries = {});
    template <class Range>
    static Value listOf(const Range& items) {
        return list(List(items.begin(), items.end()));
    }

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    /// False for none, false, 0, not-a-number and the empty text; "0" and empty containers are true.
    bool isTrue() const;
    /// None is 0 and digit text its number. Whatever is no finite number, as "nan" or an infinity, is 0: a reply
    /// never shows or counts one.
    double asNumber() const;
    /// As `asNumber`, but not-a-number and the infinities stay what they are: for writers, which keep them apart.
    double exactNumber() const;
    int asInt() const { return toInt(asNumber()); }
    std::int64_t asInt64() const { return toInt64(asNumber()); }
    /// None and maps are empty; a list is its items joined by commas.
    std::string asText() const;
    const Bytes& asBytes() const;

    /// A list and a map read alike: a list is a map keyed "0", "1"... What is absent is none.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int index) const;
    bool has(std::string_view key) const;
    std::size_t size() const;
    /// The values of a list or map, and its keys with them. Anything else has none.
    List items() const;
    Map entries() const;
    /// The stored items or entries without a copy; empty for any other kind.
    const List& asList() const;
    const Map& asMap() const;

    /// These turn the value into a map (or list) when it is none, keeping what `entries` (or `items`) gives.
    Value& edit(std::string_view key);
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void push(Value item);
    List& editList();
    Map& editMap();

    /// Loose: 7 equals "7". Containers are equal when their entries are, in order.
    friend bool operator==(const Value& a, const Value& b);

private:
    const Value* find(std::string_view key) const;

    Kind kind_ = Kind::None;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<void> container_;
};

}  // namespace platform
