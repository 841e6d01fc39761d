/*
 * Pins the byte format of packets both ways: a 4-byte length, 32 digest characters, a 2-byte type,
 * then untagged fields. Packing is compared with bytes spelled out by hand; unpacking is tried
 * with fragments, impossible lengths and texts that end too soon.
 */
#include "service/Packer.h"

#include <gtest/gtest.h>

#include "support/Bytes.h"

namespace velmor {
namespace {

std::string frame(int id, const char* text) {
    return Packer::pack({id, {{GByteType::STRING, text}}}, "key");
}

// 0x22 is 34: the 32 digest characters plus the 2 bytes of the type. 30001 is 0x7531, so the
// payload is 31 75, in decimal 49 and 117, and these are signed as the text 49117 with the key
// behind it.
TEST(Packer, SignsTheDecimalTextOfThePayload) {
    // The MD5 of "49117key".
    EXPECT_EQ(Packer::pack({30001}, "key"), bytesOf("22 00 00 00 '8d1e4af89930ad12143ac06b72c65ea5' 31 75"));
}

TEST(Packer, WritesEveryKindOfFieldLittleEndian) {
    // The short is wider than its field: 0x18001 keeps its low 16 bits, 0x8001, which read back as
    // -32767.
    const SocketMessage message{40002,
                                {{GByteType::INT, -2},
                                 {GByteType::UINT, 4294967295.0},
                                 {GByteType::SHORT, 0x18001},
                                 {GByteType::STRING, ""},
                                 {GByteType::STRING, "卡"},
                                 {GByteType::DOUBLE, 1.5}}};
    const std::string bytes = Packer::pack(message, "key");
    EXPECT_EQ(bytes.substr(36),
              bytesOf("42 9C FE FF FF FF FF FF FF FF 01 80 00 00 00 00 03 00 00 00 E5 8D A1 00 00 00 00 00 00 F8 3F"));

    Packet packet = Packer().unpack(bytes).at(0);
    EXPECT_EQ(packet.type, 40002);
    EXPECT_EQ(packet.stream.readInt(), -2);
    EXPECT_EQ(packet.stream.readUnsignedInt(), 4294967295U);
    EXPECT_EQ(packet.stream.readShort(), -32767);
    EXPECT_EQ(packet.stream.readString(), "");
    EXPECT_EQ(packet.stream.readString(), "卡");
    EXPECT_EQ(packet.stream.readDouble(), 1.5);

    EXPECT_THROW(GByteType(GByteType::INT, {}), std::invalid_argument);
}

TEST(Packer, FindsTheSameFramesHoweverTheBytesArrive) {
    const std::string bytes = frame(1, "one") + frame(2, "") + frame(3, "three");
    // Bursts of 1 byte cut everywhere, even inside the length; the largest burst brings all three
    // frames at once.
    for (std::size_t burst = 1; burst <= bytes.size(); ++burst) {
        Packer packer;
        std::string heard;
        for (std::size_t at = 0; at < bytes.size(); at += burst) {
            for (Packet& packet : packer.unpack(bytes.substr(at, burst))) {
                heard += std::to_string(packet.type) + packet.stream.readString();
            }
        }
        EXPECT_EQ(heard, "1one23three") << burst;
    }
}

TEST(Packer, BreaksAtAnImpossibleLengthUntilItIsReset) {
    // 0x21 is 33, one less than digest and type need; 01 00 10 00 is 1048577, one more than 1 MiB.
    // The frame ahead of the bad length is still delivered.
    for (const char* length : {"21 00 00 00", "FF FF FF FF", "01 00 10 00"}) {
        Packer packer;
        EXPECT_EQ(packer.unpack(frame(1, "a") + bytesOf(length) + frame(2, "b")).size(), 1U);
        EXPECT_TRUE(packer.isBroken());
        EXPECT_TRUE(packer.unpack(frame(3, "c")).empty());
        packer.reset();
        EXPECT_EQ(packer.unpack(frame(4, "d")).size(), 1U);
    }
}

TEST(GByteArray, DoesNotTrustTheCountOfAText) {
    for (const char* bytes : {"FF FF FF FF 'a'", "02 00 00 00 'a'", "01 00"}) {
        EXPECT_THROW(GByteArray(bytesOf(bytes)).readString(), PacketError) << bytes;
    }
}

}  // namespace
}  // namespace velmor
