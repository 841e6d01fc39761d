/*
 * Checks the AMF reader and writer against messages spelled out byte by byte. Tables pair a byte
 * notation, turned into a string by bytesOf, with the JSON text that the decoded value must give,
 * so one comparison covers type, order and number format. Only the first table is also run
 * backwards through encodeAmf3. Whole envelopes come next, written and then read, and after them
 * input that must end in Error. Two helpers build the long or tangled byte strings for that last
 * part.
 */
#include "platform/net/Amf.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/value/Json.h"
#include "support/Bytes.h"

namespace platform::amf {
namespace {

// In the bytes, pairs of hex digits are single bytes and quoted text stands for its own
// characters. The JSON is compared as text, so keys must stand in the order in which they were
// read.
struct Case {
    const char* bytes;
    const char* json;
};

// The forms that the encoder writes too.
constexpr Case kPlainAmf3[] = {
    {"01", "null"},
    {"02", "false"},
    {"04 7F", "127"},
    {"04 81 00", "128"},
    {"04 81 80 00", "16384"},
    {"04 FF FF 7F", "2097151"},
    {"04 80 C0 80 00", "2097152"},
    {"04 BF FF FF FF", "268435455"},
    {"04 FF FF FF FF", "-1"},
    {"04 C0 80 80 00", "-268435456"},
    {"05 41 B0 00 00 00 00 00 00", "268435456"},
    {"05 3F F8 00 00 00 00 00 00", "1.5"},
    {"06 01", R"("")"},
    {"06 07 E5 8D A1", R"("卡")"},
    {"09 05 01 04 01 03", "[1,true]"},
    {"0A 0B 01 03 'b' 04 01 03 'a' 09 01 01 01", R"({"b":1,"a":[]})"},
};

// Checked for reading alone. A header with its low bit clear refers back to an earlier value: in
// the Foo case the outer list is object 0 and the first Foo object 1, so 0A 02 gives {"x":1}
// again. 0A 01 is a new object that reuses the traits already read. A list with named keys turns
// into a map, its plain items keyed by index.
constexpr Case kOtherAmf3[] = {
    {"00", "null"},
    {"09 07 01 06 01 06 05 'hi' 06 00", R"(["","hi","hi"])"},  // the empty text is never referred to
    {"09 01 03 'k' 04 05 01", R"({"k":5})"},
    {"09 03 03 'k' 04 05 01 06 00", R"({"0":"k","k":5})"},
    {"09 07 01 0A 13 07 'Foo' 03 'x' 04 01 0A 01 04 02 0A 02", R"([{"x":1},{"x":2},{"x":1}])"},
    {"0A 1B 01 03 's' 04 01 03 'd' 04 02 01", R"({"s":1,"d":2})"},
    {"09 07 01 08 01 40 8F 40 00 00 00 00 00 0B 09 '<a/>' 08 02", R"([1000,"<a/>",1000])"},
    {"0A 07 43 'flex.messaging.io.ArrayCollection' 09 03 01 04 07", "[7]"},
    {"0D 05 00 FF FF FF FF 00 00 00 02", "[-1,2]"},
    {"11 03 00 04 07 03", R"({"7":true})"},
};

// An empty key ends an object only if 09 follows. In 00 00 02 00 03 'bar' the marker is 02, so
// this is a real entry with an empty name. The count in front of an 08 map is no guide: one case
// declares 0 and still holds an entry. In the last case both values marked 11 share one text
// table, so 06 00 finds the "a" of the value before.
constexpr Case kAmf0[] = {
    {"00 40 45 00 00 00 00 00 00", "42"},
    {"0C 00 00 00 02 'hi'", R"("hi")"},
    {"0B 40 8F 40 00 00 00 00 00 00 00", "1000"},
    {"10 00 03 'Foo' 00 01 'a' 01 01 00 01 'b' 06 00 00 09", R"({"a":true,"b":null})"},
    {"08 00 00 00 00 00 01 '3' 02 00 01 'x' 00 00 09", R"({"3":"x"})"},
    {"03 00 00 02 00 03 'bar' 00 03 'foo' 02 00 03 'baz' 00 00 09", R"({"":"bar","foo":"baz"})"},
    {"08 00 00 00 01 00 00 01 01 00 00 09", R"({"":true})"},
    {"0A 00 00 00 02 03 00 01 'a' 05 00 00 09 07 00 01", R"([{"a":null},{"a":null}])"},
    {"0A 00 00 00 02 11 06 03 'a' 11 06 00", R"(["a","a"])"},
};

TEST(Amf, ReadsAndWritesHandWrittenValues) {
    for (const auto& [bytes, text] : kPlainAmf3) {
        EXPECT_EQ(json::write(decodeAmf3(bytesOf(bytes))), text);
        // The writer has to choose the same form as the table. 268435455 is the largest signed
        // 29-bit integer and fits marker 04; 268435456 is one more and must go out as a double
        // under 05.
        EXPECT_EQ(encodeAmf3(json::parse(text)), bytesOf(bytes)) << text;
    }
    for (const auto& [bytes, text] : kOtherAmf3) EXPECT_EQ(json::write(decodeAmf3(bytesOf(bytes))), text);
    for (const auto& [bytes, text] : kAmf0) EXPECT_EQ(json::write(decodeAmf0(bytesOf(bytes))), text);

    // What a reader takes loosely is written as it is.
    const Value notFinite = decodeAmf3(
        encodeAmf3(Value::list({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})));
    // JSON has no form for either number, so the doubles themselves are examined.
    EXPECT_TRUE(std::isnan(notFinite[0].exactNumber()) && std::isinf(notFinite[1].exactNumber()));

    EXPECT_EQ(decodeAmf3(bytesOf("0C 05 00 FF")).asBytes(), (Value::Bytes{0, 255}));
    EXPECT_EQ(encodeAmf3(Value::bytes({0, 255})), bytesOf("0C 05 00 FF"));
}

TEST(Amf, WritesACallAsGatewaysExpectIt) {
    // The arguments are an AMF0 list in which 11 switches each item to AMF3. The length 0C counts
    // the whole body: 5 bytes of list header, 3 for the 7 and 4 for the "x".
    EXPECT_EQ(encodeEnvelope({.messages = {{"a.b", "/1", Value::list({7, "x"})}}}),
              bytesOf("00 03 00 00 00 01 00 03 'a.b' 00 02 '/1' 00 00 00 0C 0A 00 00 00 02 11 04 07 11 06 03 'x'"));
}

TEST(Amf, ReadsAnEnvelopeWithHeadersAndUnknownLengths) {
    // Lengths of FF FF FF FF, and the 0 before a body that is not empty, show that the end of a
    // value must be found by decoding it.
    const std::string bytes = bytesOf(
        "00 00 00 01 00 04 'Note' 01 FF FF FF FF 11 06 03 'h'"
        "00 02 00 0B '/1/onResult' 00 04 'null' FF FF FF FF 11 09 05 01 06 03 'r' 06 00"
        "00 0B '/2/onStatus' 00 00 00 00 00 01 03 00 04 'code' 02 00 01 'E' 00 00 09");
    const Envelope envelope = decodeEnvelope(bytes);
    ASSERT_EQ(envelope.headers.size(), 1U);
    EXPECT_EQ(envelope.headers[0].value.asText(), "h");
    ASSERT_EQ(envelope.messages.size(), 2U);
    // With a text table shared across the envelope, 06 00 would find the header's "h" and give
    // "r,h".
    EXPECT_EQ(envelope.messages[0].body.asText(), "r,r") << "each body has references of its own";
    EXPECT_EQ(envelope.messages[1].target, "/2/onStatus");
    EXPECT_EQ(envelope.messages[1].body["code"].asText(), "E");

    // Since the lengths tell nothing, each cut has to be noticed by running out of bytes, even
    // when only the final 09 is gone.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(decodeEnvelope(bytes.substr(0, size)), Error);
    EXPECT_THROW(decodeEnvelope("<html><body>Bad gateway</body></html>"), Error);
}

std::string repeated(const char* notation, int times) {
    std::string bytes;
    while (times-- > 0) bytes += bytesOf(notation);
    return bytes;
}

/// A list of `count` lists, each holding `width` references to the one before it.
std::string chainOfReferences(int count, int width) {
    // A list header is its size times two plus one. It is written as a single byte, which holds
    // only up to 127, so count and width must not exceed 63. The closing 09 01 01 is the first
    // inner list, which is empty.
    std::string bytes = bytesOf(fmt::format("09 {:02X} 01 09 01 01", count * 2 + 1));
    for (int i = 1; i < count; ++i) {
        // The outer list is object 0, so inner list i is object i and its reference is i * 2. For
        // a count of 3 and a width of 2 the second inner list is 09 05 01 09 02 09 02, and the
        // third holds 09 04 twice.
        bytes += bytesOf(fmt::format("09 {:02X} 01", width * 2 + 1)) +
                 repeated(fmt::format("09 {:02X}", i * 2).c_str(), width);
    }
    return bytes;
}

// Several cases are well formed and fail only by what they unfold to. "deep" ends in a null that
// completes its innermost list. The 40 doubling lists would unfold to about 2^40 lists. "repeated
// text" has 8191 items of 8191 characters each, some 67 million characters out of about 24
// kilobytes.
TEST(Amf, RejectsHostileInput) {
    const std::pair<const char*, std::string> hostile[] = {
        {"unknown marker", bytesOf("12")},
        {"vast array", bytesOf("09 FF FF FF FF 01")},
        {"vast text", bytesOf("06 FF FF FF FF 'x'")},
        {"vast traits", bytesOf("0A FF FF FF F3 01")},
        {"unknown text", bytesOf("06 02")},
        {"unknown object", bytesOf("09 03 01 0A 02")},
        {"unknown traits", bytesOf("0A 05")},
        {"private format", bytesOf("0A 07 03 'X' 01")},
        {"cycle", bytesOf("09 03 01 09 00")},
        {"deep", repeated("09 03 01", 100000) + '\1'},
        {"deep through references", repeated("09 03 01", 10) + chainOfReferences(60, 1)},
        {"doubling references", chainOfReferences(40, 2)},
        {"repeated text", bytesOf("09 FF 7F 01 06 FF 7F") + std::string(8191, 'x') + repeated("06 00", 8190)},
    };
    for (const auto& [name, bytes] : hostile) EXPECT_THROW(decodeAmf3(bytes), Error) << name;
    // References as such are no ground for refusal: a short doubling chain must still be read.
    EXPECT_EQ(decodeAmf3(chainOfReferences(8, 2)).size(), 8U);

    // In turn: an object whose entry refers to the object itself, one that stops after its second
    // empty key, and lists nested too deeply.
    EXPECT_THROW(decodeAmf0(bytesOf("03 00 01 'a' 07 00 00 00 00 09")), Error);
    EXPECT_THROW(decodeAmf0(bytesOf("03 00 00 05 00 00")), Error);
    EXPECT_THROW(decodeAmf0(repeated("0A 00 00 00 01", 100000)), Error);
}

}  // namespace
}  // namespace platform::amf
