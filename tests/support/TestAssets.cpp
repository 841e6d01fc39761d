/*
 * Makes small asset files in memory for tests of loading, both good ones and one that is broken on
 * purpose, and logs what the loop reports missing. The broken picture starts as a good one and has
 * a single chunk exchanged, so the rest of it stays valid.
 */
#include "support/TestAssets.h"

#include <zlib.h>

#include <cstdint>

#include "platform/display/Bitmap.h"
#include "platform/loop/Loop.h"
#include "support/TestDevice.h"

using namespace platform;

MissingLog::MissingLog() {
    listen(Loop::current(), MISSING, [this](const Missing& what) { entries.push_back(what.kind + ": " + what.name); });
}

std::string pictureFile(int width, int height) {
    // The folder is removed on return, after the bytes have been read into the result.
    const TempFolder folder;
    Bitmap(width, height, Rgba::of(0xFFFFFF)).savePng(folder / "picture.png");
    return files::read(folder / "picture.png").value();
}

std::string soundFile(int milliseconds) {
    constexpr unsigned kRate = 44100;  // 16-bit mono
    const auto word = [](unsigned value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    // Dividing before doubling keeps whole 16-bit samples: 1000 ms gives 44100 samples and 88200
    // bytes.
    const unsigned bytes = kRate * milliseconds / 1000 * 2;
    return "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) + word(kRate * 2) +
           word(0x100002) + "data" + word(bytes) + std::string(bytes, '\0');
}

std::string undecodablePictureFile(int width, int height) {
    const std::string png = pictureFile(width, height);
    // A chunk's four length bytes stand before its type, so `at` is where the chunk begins.
    const std::size_t at = png.find("IDAT") - 4;
    const std::string chunk = "IDAT" + std::string("not deflated at all");
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));
    const auto word = [](uLong value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(png[at + i]);
    // The length leaves out the four type bytes, while the checksum covers type and data. The old
    // chunk is skipped whole: its data plus 12 bytes for length, type and checksum.
    return png.substr(0, at) + word(chunk.size() - 4) + chunk + word(checksum) + png.substr(at + 12 + length);
}

std::string atlasFile(const std::vector<std::string>& regions) {
    std::string xml = "<TextureAtlas>";
    for (const std::string& name : regions) xml += "<SubTexture name='" + name + "' x='0' y='0' width='1' height='1'/>";
    return xml + "</TextureAtlas>";
}
