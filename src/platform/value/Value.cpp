/*
 * Implements a variant value whose readers convert between kinds instead of failing. Flags and
 * numbers share one field, while bytes, lists and maps sit behind a shared pointer that copies of
 * a value have in common. Readers hand out references into that container, or into an empty one if
 * the kind is different. Writers go through editList() or editMap(), which first give the value a
 * container of its own, so a change does not show in its copies.
 */
#include "platform/value/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Returned by reference for whatever is not found, so lookups can be chained through missing
// members.
const Value kNone;

// The pointer carries no type, so `isThatKind` must be true only for the kind that was stored as
// `Container`.
template <class Container>
const Container& contents(bool isThatKind, const std::shared_ptr<void>& container) {
    static const Container empty;
    return isThatKind ? *static_cast<const Container*>(container.get()) : empty;
}

bool isContainer(const Value& value) {
    return value.isList() || value.isMap();
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : kind_(Kind::Flag), number_(flag) {}
Value::Value(double number) : kind_(Kind::Number), number_(number) {}
Value::Value(const char* text) : kind_(Kind::Text), text_(text) {}
Value::Value(std::string_view text) : kind_(Kind::Text), text_(text) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const Value&) = default;
Value::~Value() = default;

// The source becomes None, as its kind must not go on claiming a container that has been moved
// away.
Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::None)),
      number_(other.number_),
      text_(std::move(other.text_)),
      container_(std::move(other.container_)) {}

// By value, so that a container may be assigned one of its own members.
Value& Value::operator=(Value other) noexcept {
    kind_ = other.kind_;
    number_ = other.number_;
    text_.swap(other.text_);
    container_.swap(other.container_);
    return *this;
}

Value Value::bytes(Bytes bytes) {
    Value value;
    value.kind_ = Kind::Bytes;
    value.container_ = std::make_shared<Bytes>(std::move(bytes));
    return value;
}

Value Value::list(List items) {
    Value value;
    value.kind_ = Kind::List;
    value.container_ = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::map(Map entries) {
    Value value;
    value.kind_ = Kind::Map;
    value.container_ = std::make_shared<Map>(std::move(entries));
    return value;
}

// Bytes, lists and maps are true even when empty.
bool Value::isTrue() const {
    switch (kind_) {
        case Kind::None: return false;
        case Kind::Flag:
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        case Kind::Text: return !text_.empty();
        default: return true;
    }
}

double Value::asNumber() const {
    const double number = exactNumber();
    return std::isfinite(number) ? number : 0;
}

// Text is parsed, so it may give not-a-number, as bytes and containers do.
double Value::exactNumber() const {
    switch (kind_) {
        case Kind::None: return 0;
        case Kind::Flag:
        case Kind::Number: return number_;
        case Kind::Text: return parseNumber(text_);
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

std::string Value::asText() const {
    switch (kind_) {
        case Kind::Flag: return number_ != 0 ? "true" : "false";
        // Through asNumber(), so NaN and the infinities read "0".
        case Kind::Number: return numberText(asNumber());
        case Kind::Text: return text_;
        case Kind::Bytes: return {asBytes().begin(), asBytes().end()};
        default: break;
    }
    std::string joined;
    // The first item is known by its address and gets no comma. Nested lists flatten: [1, [2, 3]]
    // gives "1,2,3". None and maps have no items here and give an empty text.
    for (const Value& item : asList()) joined += (&item == asList().data() ? "" : ",") + item.asText();
    return joined;
}

const Value::Bytes& Value::asBytes() const {
    return contents<Bytes>(kind_ == Kind::Bytes, container_);
}

const Value::List& Value::asList() const {
    return contents<List>(isList(), container_);
}

const Value::Map& Value::asMap() const {
    return contents<Map>(isMap(), container_);
}

// In a list the key must be an index and nothing else: "1" is found, "1x" and "-1" are not. Values
// that are not containers have no entries, so the result is null.
const Value* Value::find(std::string_view key) const {
    if (isList()) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        const bool isIndex = error == std::errc{} && end == key.data() + key.size();
        return isIndex && index < size() ? &asList()[index] : nullptr;
    }
    for (const Entry& entry : asMap()) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : kNone;
}

const Value& Value::operator[](int index) const {
    // In a map the index is looked up as a key, so 3 finds the entry "3".
    if (!isList()) return (*this)[std::to_string(index)];
    return index >= 0 && static_cast<std::size_t>(index) < size() ? asList()[index] : kNone;
}

bool Value::has(std::string_view key) const {
    return find(key) != nullptr;
}

std::size_t Value::size() const {
    // Anything but a list or map has size 0.
    return isList() ? asList().size() : asMap().size();
}

Value::List Value::items() const {
    List items = asList();
    for (const Entry& entry : asMap()) items.push_back(entry.second);
    return items;
}

Value::Map Value::entries() const {
    Map entries = asMap();
    // The map part is empty for a list, so the growing size numbers the items "0", "1", "2".
    for (const Value& item : asList()) entries.emplace_back(std::to_string(entries.size()), item);
    return entries;
}

// Copies the container if another value shares it, and converts other kinds: a map becomes the
// list of its values, a plain value an empty list. Fetch the reference again after copying this
// value, since the copy then shares the container that the old reference writes to.
Value::List& Value::editList() {
    if (!isList() || container_.use_count() > 1) *this = list(items());
    return *static_cast<List*>(container_.get());
}

// Works as editList() does; a list becomes a map with its indices as keys.
Value::Map& Value::editMap() {
    if (!isMap() || container_.use_count() > 1) *this = map(entries());
    return *static_cast<Map*>(container_.get());
}

// Finds or appends the entry, so new keys go to the end. Use the reference before the map changes
// again.
Value& Value::edit(std::string_view key) {
    Map& entries = editMap();
    for (Entry& entry : entries) {
        if (entry.first == key) return entry.second;
    }
    return entries.emplace_back(std::string(key), Value{}).second;
}

void Value::set(std::string_view key, Value value) {
    edit(key) = std::move(value);
}

// A value of another kind becomes a map first, even if the key is not there.
void Value::erase(std::string_view key) {
    std::erase_if(editMap(), [key](const Entry& entry) { return entry.first == key; });
}

// A value can be pushed into itself: `item` then shares the container, so editList() makes a new
// one and no cycle arises.
void Value::push(Value item) {
    editList().push_back(std::move(item));
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    // Compared as entries, so the list [5] equals the map {"0": 5}, and two maps must have the
    // same order.
    if (isContainer(a) || isContainer(b)) return isContainer(a) && isContainer(b) && a.entries() == b.entries();
    if (a.kind_ == Value::Kind::Bytes || b.kind_ == Value::Kind::Bytes) {
        return a.kind_ == b.kind_ && a.asBytes() == b.asBytes();
    }
    // Two texts compare as written, other pairs as numbers: "1.0" equals 1 but not "1". Text that
    // is no number equals no number, as NaN differs from everything.
    return a.isText() && b.isText() ? a.text_ == b.text_ : a.exactNumber() == b.exactNumber();
}

}  // namespace platform
