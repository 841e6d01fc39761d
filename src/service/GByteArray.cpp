/*
 * Turns numbers and texts into packet bytes and back. Fixed-width writes go through `writeNumber`
 * and their reads through `readNumber`, so the byte order is settled in those two. What is read
 * passes through `readBytes`, which checks the bounds and moves the position.
 */
#include "service/GByteArray.h"

#include <bit>

namespace velmor {

void GByteArray::writeShort(int value) {
    // Negative values keep their two's complement bits: -1 goes out as 65535, and `readShort`
    // turns it back into -1.
    writeNumber(static_cast<std::uint16_t>(value), 2);
}

void GByteArray::writeInt(std::int32_t value) {
    writeNumber(static_cast<std::uint32_t>(value), 4);
}

void GByteArray::writeUnsignedInt(std::uint32_t value) {
    writeNumber(value, 4);
}

void GByteArray::writeDouble(double value) {
    writeNumber(std::bit_cast<std::uint64_t>(value), 8);
}

void GByteArray::writeString(std::string_view text) {
    writeInt(static_cast<std::int32_t>(text.size()));
    writeBytes(text);
}

void GByteArray::writeBytes(std::string_view bytes) {
    bytes_ += bytes;
}

std::int16_t GByteArray::readShort() {
    return static_cast<std::int16_t>(readNumber(2));
}

std::uint16_t GByteArray::readUnsignedShort() {
    return static_cast<std::uint16_t>(readNumber(2));
}

std::int32_t GByteArray::readInt() {
    return static_cast<std::int32_t>(readNumber(4));
}

std::uint32_t GByteArray::readUnsignedInt() {
    return static_cast<std::uint32_t>(readNumber(4));
}

double GByteArray::readDouble() {
    return std::bit_cast<double>(readNumber(8));
}

std::string GByteArray::readString() {
    const std::int32_t count = readInt();
    // Tested before the cast, which would turn -1 into a huge unsigned count.
    if (count < 0) throw PacketError("a text in a packet has a negative length");
    return readBytes(static_cast<std::size_t>(count));
}

std::string GByteArray::readBytes(std::size_t count) {
    // The check comes before the position moves, so a refused read leaves the position as it was.
    if (count > bytesAvailable()) throw PacketError("a field runs past the end of its packet");
    position_ += count;
    return bytes_.substr(position_ - count, count);
}

void GByteArray::writeNumber(std::uint64_t bits, int size) {
    // Lowest byte first: 258 in two bytes is appended as 2, then 1.
    for (int i = 0; i < size; ++i) bytes_ += static_cast<char>(bits >> (8 * i));
}

std::uint64_t GByteArray::readNumber(int size) {
    const std::string bytes = readBytes(static_cast<std::size_t>(size));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The unsigned step keeps a byte of 128 or more from spreading its sign bit over the
        // higher bytes.
        bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return bits;
}

}  // namespace velmor
