#include <cstdint>
#include <cstdlib>

#include "service/Packer.h"

using namespace velmor;

namespace {

/// The frames in `bytes` when they arrive `burst` at a time, each read to its end as fields.
std::vector<std::string> framesOf(std::string_view bytes, std::size_t burst) {
    Packer packer;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < bytes.size(); at += burst) {
        for (Packet& packet : packer.unpack(bytes.substr(at, burst))) {
            frames.push_back(packet.stream.bytes());
            try {
                packet.stream.readUnsignedShort();
                while (packet.stream.bytesAvailable() > 0) packet.stream.readString();
            } catch (const PacketError&) {
            }
        }
    }
    return frames;
}

}  // namespace

/// The first byte is the size of a burst, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (framesOf(bytes, data[0] + 1U) != framesOf(bytes, size)) std::abort();
    return 0;
}
