/*
 * Frames outgoing messages and cuts the incoming stream back into packets. Arriving chunks need
 * not match frames: `unpack` keeps an unfinished frame in `waiting_` until later bytes complete
 * it.
 */
#include "service/Packer.h"

#include "platform/storage/Md5.h"

namespace velmor {
namespace {

constexpr std::size_t kLengthSize = 4;

Packet readPacket(std::string_view frame) {
    Packet packet{.stream = GByteArray(std::string(frame))};
    packet.stream.readBytes(Packer::kDigestSize);
    packet.type = packet.stream.readUnsignedShort();
    return packet;
}

}  // namespace

std::string Packer::pack(const SocketMessage& message, std::string_view key) {
    GByteArray payload;
    payload.writeShort(message.id);
    for (const GByteType& field : message.fields) field.writeTo(payload);

    GByteArray frame;
    // The length leaves out its own four bytes: one int field makes a payload of 6, a length of 38
    // and a frame of 42 bytes.
    frame.writeInt(static_cast<std::int32_t>(kDigestSize + payload.bytes().size()));
    frame.writeBytes(digest(payload.bytes(), key));
    frame.writeBytes(payload.bytes());
    return frame.bytes();
}

std::string Packer::digest(std::string_view payload, std::string_view key) {
    std::string input;
    for (const char byte : payload) input += std::to_string(static_cast<std::uint8_t>(byte));
    input += key;
    return platform::md5Hex(input);
}

std::vector<Packet> Packer::unpack(std::string_view arrived) {
    if (broken_) return {};
    waiting_ += arrived;
    std::vector<Packet> packets;
    std::string_view rest = waiting_;
    while (rest.size() > kLengthSize) {
        const int length = GByteArray(std::string(rest.substr(0, kLengthSize))).readInt();
        // The lower bound also guarantees that `readPacket` finds a whole digest and id.
        broken_ = length < kShortestFrame || length > kLongestFrame;
        if (broken_ || rest.size() < kLengthSize + length) break;
        packets.push_back(readPacket(rest.substr(kLengthSize, length)));
        rest.remove_prefix(kLengthSize + length);
    }
    // `rest` is a view into `waiting_`, so the used bytes may go only after the loop.
    waiting_.erase(0, waiting_.size() - rest.size());
    return packets;
}

}  // namespace velmor
