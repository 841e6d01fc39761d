/*
 * Turns AMF0 and AMF3 bytes into `Value` trees. `Input` hands out big-endian numbers and views
 * into the caller's bytes, and `Decoder` walks them by recursion, one marker at a time; AMF0 may
 * switch to AMF3 but not back. Objects that later bytes may refer to pass through `referable`,
 * which files them in a table with their weight and height, and `reference` counts both again at
 * each use. The limits on weight and depth therefore hold for the tree as written out in full.
 */
#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

namespace platform::amf {
namespace {

constexpr int kDeepestNesting = 64;

// References let a few bytes stand for a vast tree. Written out in full, counting one for each value and each byte of
// text, an input may weigh this much and no more.
constexpr std::size_t kWeightPerByte = 64;
// An input of 10 bytes may weigh 65536 + 64 * 10 = 66176.
constexpr std::size_t kFreeWeight = 1 << 16;

// A count is only a claim until its items have been read.
constexpr std::size_t kLargestReservation = 256;

/// Big-endian numbers and runs of bytes.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    // The result is a view, not a copy, so the caller's bytes must outlive the decoder. Every read
    // but `skip` is checked against the end here.
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) throw Error("AMF data is cut short");
        const std::string_view taken(rest_.data(), count);
        rest_.remove_prefix(count);
        return taken;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    /// Takes the next byte only if it is that marker.
    template <class Marker>
    bool skip(Marker marker) {
        const bool isNext = !rest_.empty() && rest_.front() == static_cast<char>(marker);
        if (isNext) rest_.remove_prefix(1);
        return isNext;
    }
    // Shifting to the top and back copies bit 28 into the bits above it: 0x1FFFFFFF becomes
    // 0xFFFFFFF8 and then -1.
    std::int32_t i29() { return static_cast<std::int32_t>(u29() << 3) >> 3; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    double real() { return std::bit_cast<double>(number(8)); }
    std::string_view shortText() { return take(u16()); }

    /// Up to three bytes of seven bits and a continuation flag, then one of eight bits.
    std::uint32_t u29() {
        // The bytes 0x81 0x00 give 1 << 7 | 0 = 128. A fourth byte has no flag, so all its bits
        // count: 3 * 7 + 8 = 29.
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = u8();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return value << 8 | u8();
    }

private:
    std::uint64_t number(std::size_t size) {
        std::uint64_t value = 0;
        for (const char byte : take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::string_view rest_;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : in_(bytes), mostWeight_(kFreeWeight + kWeightPerByte * bytes.size()) {}

    Envelope envelope();
    Value amf0();
    Value amf3();

private:
    /// An object that later bytes may refer to.
    struct Referable {
        Value value;
        std::size_t weight = 0;
        int height = 0;  // 0 until it has been read whole
    };
    using References = std::vector<Referable>;

    // What AMF3 objects of one class share. The views lead into the input, so they stay valid when
    // `traits_` grows.
    struct Traits {
        std::string_view className;
        bool isExternal = false;
        bool isDynamic = false;
        std::vector<std::string_view> members;
    };

    Value envelopeValue();
    Value amf0Members();
    Value amf3Referable(Amf3 marker, std::uint32_t header);
    Value amf3Array(std::size_t denseCount);
    Value amf3Object(std::uint32_t header);
    Value amf3Vector(Amf3 marker, std::size_t count);
    Value amf3Dictionary(std::size_t count);
    std::size_t amf3Traits(std::uint32_t header);
    std::string_view amf3Text();
    void amf3Members(Value::Map& members);

    template <class ReadItem>
    Value::List items(std::size_t count, ReadItem readItem);
    template <class Read>
    Value referable(References& table, Read read);
    Value reference(const References& table, std::size_t index);
    void reach(int depth);
    void weigh(std::size_t weight);
    std::string_view weighed(std::string_view text);

    Input in_;
    References amf0Objects_;
    References amf3Objects_;
    std::vector<std::string_view> texts_;
    std::vector<Traits> traits_;
    const std::size_t mostWeight_;
    // Not reset between the values of an envelope: they share one allowance.
    std::size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0;  // within the object being read
};

Envelope Decoder::envelope() {
    if (in_.u16() > 3) throw Error("the data is no AMF envelope");
    Envelope envelope;
    for (int count = in_.u16(); count > 0; --count) {
        Header& header = envelope.headers.emplace_back();
        header.name = in_.shortText();
        header.mustUnderstand = in_.u8() != 0;
        header.value = envelopeValue();
    }
    for (int count = in_.u16(); count > 0; --count) {
        Message& message = envelope.messages.emplace_back();
        message.target = in_.shortText();
        message.response = in_.shortText();
        message.body = envelopeValue();
    }
    return envelope;
}

Value Decoder::envelopeValue() {
    in_.u32();  // the length, which gateways leave unknown or get wrong
    // Each header or message value numbers its references from 0 again, so no entry of an earlier
    // one may stay.
    amf0Objects_.clear();
    amf3Objects_.clear();
    texts_.clear();
    traits_.clear();
    return amf0();
}

Value Decoder::amf0() {
    weigh(1);
    const std::uint8_t marker = in_.u8();
    switch (static_cast<Amf0>(marker)) {
        case Amf0::Null:
        case Amf0::Undefined:
        case Amf0::Unsupported: return {};
        case Amf0::Boolean: return in_.u8() != 0;
        case Amf0::Number: return in_.real();
        case Amf0::String: return weighed(in_.shortText());
        case Amf0::LongString:
        case Amf0::XmlDocument: return weighed(in_.take(in_.u32()));
        case Amf0::Date: {
            const double time = in_.real();
            in_.u16();  // the time zone, which is reserved
            return time;
        }
        case Amf0::Object: return amf0Members();
        case Amf0::TypedObject: in_.shortText(); return amf0Members();
        case Amf0::EcmaArray: in_.u32(); return amf0Members();
        case Amf0::StrictArray:
            return referable(amf0Objects_, [this] { return Value::list(items(in_.u32(), [this] { return amf0(); })); });
        case Amf0::Reference: return reference(amf0Objects_, in_.u16());
        // The AMF3 tables are kept from one switch to the next within an envelope value, so a
        // later argument may refer to an object in an earlier one.
        case Amf0::SwitchToAmf3: return amf3();
        default: throw Error(fmt::format("unknown AMF0 marker {:#04x}", marker));
    }
}

// An object ends with an empty name and `ObjectEnd`, the bytes 00 00 09.
Value Decoder::amf0Members() {
    return referable(amf0Objects_, [this] {
        Value::Map members;
        // The empty key is a key like any other unless the end marker follows it.
        for (auto name = in_.shortText(); !(name.empty() && in_.skip(Amf0::ObjectEnd)); name = in_.shortText()) {
            members.emplace_back(weighed(name), amf0());
        }
        return Value::map(std::move(members));
    });
}

Value Decoder::amf3() {
    weigh(1);
    const auto marker = static_cast<Amf3>(in_.u8());
    switch (marker) {
        case Amf3::Undefined:
        case Amf3::Null: return {};
        case Amf3::False: return false;
        case Amf3::True: return true;
        case Amf3::Integer: return in_.i29();
        case Amf3::Double: return in_.real();
        case Amf3::String: return amf3Text();
        default: break;
    }
    // The enumerators run from 0 without a gap, so one comparison finds every unknown marker.
    if (marker > Amf3::Dictionary) throw Error(fmt::format("unknown AMF3 marker {:#04x}", static_cast<int>(marker)));
    const std::uint32_t header = in_.u29();
    // The lowest bit tells a reference (0) from an object in place (1): 0x04 refers to entry 2,
    // while 0x05 starts an object and passes on 2 as its header.
    if ((header & 1) == 0) return reference(amf3Objects_, header >> 1);
    return referable(amf3Objects_, [&] { return amf3Referable(marker, header >> 1); });
}

// `header` has lost its lowest bit and means what the marker makes of it: a count, a length in
// bytes or the flags of an object; a date ignores it. Only the four vector markers are left for
// `default`, as `amf3` has dealt with the others.
Value Decoder::amf3Referable(Amf3 marker, std::uint32_t header) {
    switch (marker) {
        case Amf3::Array: return amf3Array(header);
        case Amf3::Object: return amf3Object(header);
        case Amf3::Date: return in_.real();
        case Amf3::Xml:
        case Amf3::XmlDocument: return weighed(in_.take(header));
        case Amf3::ByteArray: {
            const std::string_view bytes = weighed(in_.take(header));
            return Value::bytes({bytes.begin(), bytes.end()});
        }
        case Amf3::Dictionary: return amf3Dictionary(header);
        default: return amf3Vector(marker, header);
    }
}

// Named members stand before the dense items in the input, so they are set aside and added last.
Value Decoder::amf3Array(std::size_t denseCount) {
    Value::Map named;
    amf3Members(named);
    Value::List dense;
    dense.reserve(std::min(denseCount, kLargestReservation));
    for (; denseCount > 0; --denseCount) {
        // Records are arrays of mostly integers, so these are made in place.
        if (in_.skip(Amf3::Integer)) {
            // Counted here because `amf3`, which counts each value it reads, is passed by.
            weigh(1);
            dense.emplace_back(in_.i29());
        } else {
            dense.push_back(amf3());
        }
    }
    Value array = Value::list(std::move(dense));
    // Without named members `editMap` is not called, and the array stays the list it was built as.
    for (Value::Entry& entry : named) array.editMap().push_back(std::move(entry));
    return array;
}

Value Decoder::amf3Object(std::uint32_t header) {
    // By index: a member may add traits and so move these.
    const std::size_t index = amf3Traits(header);
    if (traits_[index].isExternal) {
        // Only the standard wrappers of one list or object can be read without knowing their class.
        const std::string_view name = traits_[index].className;
        if (name.ends_with(".ArrayCollection") || name.ends_with(".ArrayList") || name.ends_with(".ObjectProxy")) {
            // The wrapped value stands in for the wrapper, which still takes an entry of its own
            // in `amf3Objects_`.
            return amf3();
        }
        throw Error("an AMF3 object has a format of its own");
    }
    Value::Map members;
    members.reserve(std::min(traits_[index].members.size(), kLargestReservation));
    for (std::size_t i = 0; i < traits_[index].members.size(); ++i) {
        // Names are counted again for each object, since a short reference to traits can repeat
        // them all.
        const std::string_view name = weighed(traits_[index].members[i]);
        members.emplace_back(name, amf3());
    }
    if (traits_[index].isDynamic) amf3Members(members);
    return Value::map(std::move(members));
}

// Bit 0 of `header` marks traits in place, bit 1 a format of its own, bit 2 dynamic members; the
// rest counts the declared names. An object header of 0x23 arrives here as 0x11: traits in place
// with 2 names and no dynamic members.
std::size_t Decoder::amf3Traits(std::uint32_t header) {
    if ((header & 1) == 0) {
        if (header >> 1 >= traits_.size()) throw Error("an AMF3 object refers to unknown traits");
        return header >> 1;
    }
    Traits traits{.className = amf3Text(), .isExternal = (header & 2) != 0, .isDynamic = (header & 4) != 0};
    for (std::uint32_t count = traits.isExternal ? 0 : header >> 3; count > 0; --count) {
        traits.members.push_back(amf3Text());
    }
    traits_.push_back(std::move(traits));
    return traits_.size() - 1;
}

Value Decoder::amf3Vector(Amf3 marker, std::size_t count) {
    in_.u8();                                      // whether its length is fixed
    // The name is dropped but must be read through `amf3Text`, as it may add an entry that later
    // texts refer to.
    if (marker == Amf3::ObjectVector) amf3Text();  // the items' class
    return Value::list(items(count, [&]() -> Value {
        weigh(1);
        switch (marker) {
            case Amf3::IntVector: return static_cast<std::int32_t>(in_.u32());
            case Amf3::UintVector: return in_.u32();
            case Amf3::DoubleVector: return in_.real();
            default: return amf3();
        }
    }));
}

Value Decoder::amf3Dictionary(std::size_t count) {
    in_.u8();  // whether its keys are weak
    Value::Map entries;
    for (; count > 0; --count) {
        // A key of any kind becomes text. Its length is counted apart because `amf3` counts 1 for
        // a number, however long its text.
        std::string key = amf3().asText();
        weigh(key.size());
        entries.emplace_back(std::move(key), amf3());
    }
    return Value::map(std::move(entries));
}

// The lowest bit again tells a reference from a text in place. The length is counted at every use,
// so a short reference to a long text costs as much as the text.
std::string_view Decoder::amf3Text() {
    const std::uint32_t header = in_.u29();
    if ((header & 1) == 0) {
        if (header >> 1 >= texts_.size()) throw Error("AMF3 data refers to an unknown text");
        return weighed(texts_[header >> 1]);
    }
    const std::string_view text = in_.take(header >> 1);
    // An empty text takes no entry; filing it would shift the index of every later one.
    if (!text.empty()) texts_.push_back(text);
    return weighed(text);
}

void Decoder::amf3Members(Value::Map& members) {
    for (auto name = amf3Text(); !name.empty(); name = amf3Text()) members.emplace_back(name, amf3());
}

template <class ReadItem>
Value::List Decoder::items(std::size_t count, ReadItem readItem) {
    Value::List items;
    items.reserve(std::min(count, kLargestReservation));
    // Each item takes at least one byte, so a false count ends in an `Error` when the input runs
    // out.
    for (; count > 0; --count) items.push_back(readItem());
    return items;
}

// Runs `read` one level deeper and files the result with its cost. The entry is made first, so an
// object gets a lower index than those inside it, and its height of 0 lets `reference` notice a
// cycle.
template <class Read>
Value Decoder::referable(References& table, Read read) {
    const std::size_t index = table.size();
    table.emplace_back();
    const std::size_t weightBefore = weight_;
    // Starts from 0 to measure this object alone; `reach(deepestBefore)` later brings back the
    // earlier maximum for the object around it.
    const int deepestBefore = std::exchange(deepest_, 0);
    reach(++depth_);
    Value value = read();
    --depth_;
    // By index, as `read` may have grown the table and moved its entries. At depth d an object
    // without others inside gets the height (d + 1) - d = 1, and one around it 2, so a finished
    // entry is never 0.
    table[index] = {value, weight_ - weightBefore, deepest_ - depth_};
    reach(deepestBefore);
    return value;
}

// Counts the target as if it stood here in full: at depth 3, one of height 2 reaches 5. The caller
// has already counted 1 for the value itself.
Value Decoder::reference(const References& table, std::size_t index) {
    if (index >= table.size()) throw Error("AMF data refers to an unknown object");
    const Referable& target = table[index];
    if (target.height == 0) throw Error("an AMF object contains itself");
    reach(depth_ + target.height);
    weigh(target.weight);
    return target.value;
}

// Depth 64 passes and 65 throws. `referable` calls this before it reads the contents, so it also
// bounds the recursion.
void Decoder::reach(int depth) {
    if (depth > kDeepestNesting) throw Error("AMF data is nested too deep");
    deepest_ = std::max(deepest_, depth);
}

void Decoder::weigh(std::size_t weight) {
    weight_ += weight;
    if (weight_ > mostWeight_) throw Error("AMF references stand for too much data");
}

std::string_view Decoder::weighed(std::string_view text) {
    weigh(text.size());
    return text;
}

}  // namespace

// Reads one value with fresh tables and leaves what follows it unread.
Value decodeAmf0(std::string_view bytes) {
    return Decoder(bytes).amf0();
}

Value decodeAmf3(std::string_view bytes) {
    return Decoder(bytes).amf3();
}

Envelope decodeEnvelope(std::string_view bytes) {
    return Decoder(bytes).envelope();
}

}  // namespace platform::amf
