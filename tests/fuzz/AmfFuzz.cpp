#include <cstdint>
#include <cstdlib>

#include "platform/net/Amf.h"

namespace amf = platform::amf;

namespace {

void checkRoundTrip(const platform::Value& value) {
    // An array keyed from 1 reads back as a map, so it takes one pass to settle.
    const std::string once = amf::encodeAmf3(amf::decodeAmf3(amf::encodeAmf3(value)));
    if (amf::encodeAmf3(amf::decodeAmf3(once)) != once) std::abort();
}

}  // namespace

/// The first byte chooses what the others are read as. `amf::Error` is the only way in which that may fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0: checkRoundTrip(amf::decodeAmf0(bytes)); break;
            case 1: checkRoundTrip(amf::decodeAmf3(bytes)); break;
            default: amf::decodeEnvelope(bytes);
        }
    } catch (const amf::Error&) {
    }
    return 0;
}
