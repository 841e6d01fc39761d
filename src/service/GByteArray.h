#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmor {

/// A packet does not hold what its reader expects of it.
class PacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A growable little-endian buffer. Writes append; reads advance the position and throw `PacketError` at the end.
class GByteArray {
public:
    GByteArray() = default;
    explicit GByteArray(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }

    /// Writes the low 16 bits.
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeDouble(double value);
    /// Writes the count of the text's bytes as a 32-bit integer, then the bytes.
    void writeString(std::string_view text);
    void writeBytes(std::string_view bytes);

    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();
    std::string readString();
    std::string readBytes(std::size_t count);

private:
    void writeNumber(std::uint64_t bits, int size);
    std::uint64_t readNumber(int size);

    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace velmor
