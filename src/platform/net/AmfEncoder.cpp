/*
 * Writes `Value` trees as AMF3, or as an envelope whose values start in AMF0 and switch to AMF3.
 * `Encoder` appends to one buffer and calls itself for nested items; `take` moves the buffer out,
 * so it comes last. A count or length that does not fit its field throws `Error`.
 */
#include <bit>
#include <cmath>

#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

namespace platform::amf {
namespace {

// Bounds the integers, from -2^28 to 2^28 - 1, and also the lengths, which give one of their 29
// bits to a flag.
constexpr std::int32_t kIntegerLimit = 1 << 28;
// In binary 1011: object in place, traits in place, no format of its own, dynamic members, and no
// declared names.
constexpr std::uint32_t kAnonymousDynamicTraits = 0x0B;

/// Writes everything in full: gateways disagree on how far a reference reaches across the arguments of a call.
class Encoder {
public:
    std::string take() { return std::move(out_); }

    void envelope(const Envelope& envelope) {
        number(3, 2);
        number(envelope.headers.size(), 2);
        for (const Header& header : envelope.headers) {
            shortText(header.name);
            number(header.mustUnderstand, 1);
            envelopeValue(header.value);
        }
        number(envelope.messages.size(), 2);
        for (const Message& message : envelope.messages) {
            shortText(message.target);
            shortText(message.response);
            envelopeValue(message.body);
        }
    }

    void amf3(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::None: return mark(Amf3::Null);
            case Value::Kind::Flag: return mark(value.isTrue() ? Amf3::True : Amf3::False);
            case Value::Kind::Number: return amf3Number(value.exactNumber());
            case Value::Kind::Text: mark(Amf3::String); return amf3Text(value.asText());
            case Value::Kind::Bytes: mark(Amf3::ByteArray); return amf3Text(value.asText());
            case Value::Kind::List: return amf3Array(value.asList());
            case Value::Kind::Map: return amf3Object(value.asMap());
        }
    }

private:
    void envelopeValue(const Value& value) {
        // The length stands before the body, so the body is built apart first.
        Encoder body;
        body.amf0(value);
        number(body.out_.size(), 4);
        out_ += body.out_;
    }

    /// Gateways expect an argument list to be an AMF0 array, whatever its items are.
    void amf0(const Value& value) {
        if (!value.isList()) return switchToAmf3(value);
        mark(Amf0::StrictArray);
        number(value.size(), 4);
        for (const Value& item : value.asList()) switchToAmf3(item);
    }

    void switchToAmf3(const Value& value) {
        mark(Amf0::SwitchToAmf3);
        amf3(value);
    }

    void amf3Number(double value) {
        // NaN and the infinities fail this test and go as doubles, as does 2^28 itself.
        if (value >= -kIntegerLimit && value < kIntegerLimit && value == std::trunc(value)) {
            mark(Amf3::Integer);
            // The mask keeps 29 bits of two's complement: -1 is written as 0x1FFFFFFF.
            u29(static_cast<std::uint32_t>(toInt(value)) & 0x1FFFFFFF);
        } else {
            mark(Amf3::Double);
            number(std::bit_cast<std::uint64_t>(value), 8);
        }
    }

    void amf3Array(const Value::List& items) {
        // A list of none, a and b is written as a under "1" and b under "2". A list of a single
        // none stays dense.
        if (items.size() > 1 && items[0].isNone()) return amf3ArrayFromOne(items);
        mark(Amf3::Array);
        amf3Length(items.size());
        // Closes the named members, which stand before the items even when there are none.
        amf3Text("");
        for (const Value& item : items) amf3(item);
    }

    /// Without its element 0 an array has no dense part: every item goes under its index.
    void amf3ArrayFromOne(const Value::List& items) {
        mark(Amf3::Array);
        amf3Length(0);
        for (std::size_t index = 1; index < items.size(); ++index) {
            amf3Text(std::to_string(index));
            amf3(items[index]);
        }
        amf3Text("");
    }

    void amf3Object(const Value::Map& members) {
        mark(Amf3::Object);
        u29(kAnonymousDynamicTraits);
        amf3Text("");
        for (const auto& [name, value] : members) {
            // An empty name would be read as the end of the members.
            if (name.empty()) throw Error("AMF cannot hold a member without a name");
            amf3Text(name);
            amf3(value);
        }
        amf3Text("");
    }

    void amf3Text(std::string_view text) {
        amf3Length(text.size());
        out_ += text;
    }

    void amf3Length(std::size_t length) {
        if (length >= kIntegerLimit) throw Error("a value is too long for AMF");
        // The low bit marks a value in place, not a reference: length 3 is written as 7.
        u29(static_cast<std::uint32_t>(length) << 1 | 1);
    }

    void u29(std::uint32_t value) {
        // Below 2^21 empty leading groups are left out: 128 becomes 0x81 0x00. From 2^21 on all
        // three flagged bytes are needed, even an empty first one, because only a fourth byte
        // holds 8 bits: 2^21 becomes 0x80 0xC0 0x80 0x00.
        const int lastBits = value < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (value >> shift != 0 || lastBits == 8) out_ += static_cast<char>(value >> shift | 0x80);
        }
        out_ += static_cast<char>(value & ((1U << lastBits) - 1));
    }

    void shortText(std::string_view text) {
        number(text.size(), 2);
        out_ += text;
    }

    void number(std::uint64_t value, int size) {
        // With a size of 2, 65535 passes and 65536 throws. Size 8 skips the test, as a shift by 64
        // is undefined.
        if (size < 8 && value >> (8 * size) != 0) throw Error("a value is too long for AMF");
        for (int i = size - 1; i >= 0; --i) out_ += static_cast<char>(value >> (8 * i));
    }

    void mark(auto marker) { out_ += static_cast<char>(marker); }

    std::string out_;
};

}  // namespace

std::string encodeAmf3(const Value& value) {
    Encoder encoder;
    encoder.amf3(value);
    return encoder.take();
}

std::string encodeEnvelope(const Envelope& envelope) {
    Encoder encoder;
    encoder.envelope(envelope);
    return encoder.take();
}

}  // namespace platform::amf
