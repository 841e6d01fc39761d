#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

/// AMF values and the remoting envelopes that carry them.
///
/// Objects, associative and mixed arrays and dictionaries read as maps (a class name is dropped), dense arrays and
/// vectors as lists, dates as milliseconds since 1970 and XML as text. A list that begins with none is written as an
/// array keyed from 1.
namespace platform::amf {

/// The bytes are cut short, malformed, cyclic, nested too deep, or stand for far more data than they are.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

/// A call names its method as `target` and its own number ("/1") as `response`; its body is the argument list. The
/// answer's target is that number followed by "/onResult" or "/onStatus".
struct Message {
    std::string target;
    std::string response;
    Value body;
};

struct Envelope {
    std::vector<Header> headers;
    std::vector<Message> messages;
};

inline constexpr std::string_view kContentType = "application/x-amf";
inline constexpr std::string_view kOnResult = "/onResult";
inline constexpr std::string_view kOnStatus = "/onStatus";

Value decodeAmf0(std::string_view bytes);
Value decodeAmf3(std::string_view bytes);
Envelope decodeEnvelope(std::string_view bytes);

std::string encodeAmf3(const Value& value);
/// A version 3 envelope.
std::string encodeEnvelope(const Envelope& envelope);

}  // namespace platform::amf
