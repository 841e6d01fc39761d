/*
 * Turns PNG, JPEG and WebP bytes into premultiplied pixels, and copies, crops and saves them.
 * Reading starts in `headerOf`, which picks a loader and finds the claimed size by walking the
 * bytes itself; `checkSize` then judges the claim before `decode` runs an SDL_image loader.
 * `sizeOf` stops after those two steps, while `check` goes on to a test that depends on the
 * format. Broken input leaves through `broken` as an exception.
 */
#include "platform/display/Bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

using File = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Flat colour compresses to almost nothing, so any file may claim this many pixels, and more with each byte.
constexpr std::int64_t kPixelsOfAnyFile = 2048 * 2048;
// The two limits add up: 8192 by 8192 is 67108864 pixels, 62914560 above the base, so such a file
// must have at least 61440 bytes.
constexpr std::int64_t kPixelsPerByte = 1024;

struct Header {
    SDL_Surface* (*load)(SDL_RWops*);
    std::int64_t width;
    std::int64_t height;
};

[[noreturn]] void broken(const std::string& reason) {
    throw std::runtime_error("broken picture: " + reason);
}

// A file too short for the text gives false and no exception, so `headerOf` can try each format on
// any length.
bool holds(File file, std::size_t at, std::string_view text) {
    return file.size() >= at + text.size() && std::memcmp(file.data() + at, text.data(), text.size()) == 0;
}

File field(File file, std::size_t at, std::size_t size) {
    if (at + size > file.size()) broken("the file is cut short");
    return file.subspan(at, size);
}

std::int64_t bigEndian(File file, std::size_t at, std::size_t size) {
    std::int64_t value = 0;
    for (const std::uint8_t byte : field(file, at, size)) value = value << 8 | byte;
    return value;
}

std::int64_t littleEndian(File file, std::size_t at, std::size_t size) {
    const File bytes = field(file, at, size);
    std::int64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
    return value;
}

/// The decoder does not notice the end of the file and may read on for ever, so all chunks must be there.
Header pngHeader(File file) {
    constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
    // Asking for a whole frame on each round makes a file without IEND end in the exception of
    // `field`.
    for (std::size_t at = 8; !holds(field(file, at, kChunkFrame), 4, "IEND");) {
        // The length counts the data alone: an IHDR of 13 bytes at 8 leads to 8 + 12 + 13 = 33.
        // Even a length of 0 moves on by 12.
        at += kChunkFrame + static_cast<std::size_t>(bigEndian(file, at, 4));
    }
    return {IMG_LoadPNG_RW, bigEndian(file, 16, 4), bigEndian(file, 20, 4)};
}

/// Every chunk's checksum, which is as far as a file can be checked without inflating its pixels.
void checkPngChecksums(File file) {
    constexpr std::size_t kChunkFrame = 12;
    for (std::size_t at = 8; at + kChunkFrame <= file.size();) {
        const auto length = static_cast<std::size_t>(bigEndian(file, at, 4));
        // The checksum covers type and data but not the length, and is stored right after them.
        const File typeAndData = field(file, at + 4, 4 + length);
        const auto stored = static_cast<uLong>(bigEndian(file, at + 8 + length, 4));
        if (crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())) != stored) broken("a checksum fails");
        if (holds(typeAndData, 0, "IEND")) return;
        at += kChunkFrame + length;
    }
}

/// The decoder shows what a file lacks as grey, and passes over the whole picture for each scan however short.
void checkJpegScans(File frame) {
    constexpr int kMostScans = 100;
    const std::string_view bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
    if (bytes.rfind("\xFF\xD9") == bytes.npos) broken("the file is cut short");
    int scans = 0;
    // Counting from the frame on leaves out the scans of a thumbnail in an earlier segment. The
    // hundredth scan still passes; the next one throws.
    for (auto at = bytes.find("\xFF\xDA"); at != bytes.npos; at = bytes.find("\xFF\xDA", at + 1)) {
        if (++scans > kMostScans) broken("too many JPEG scans");
    }
}

Header jpegHeader(File file) {
    for (std::size_t at = 2;;) {
        if (bigEndian(file, at, 1) != 0xFF) broken("a JPEG segment lacks its marker");
        const auto marker = bigEndian(file, at + 1, 1);
        // C0 to CF start a frame, except for C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            checkJpegScans(file.subspan(at));
            return {IMG_LoadJPG_RW, bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        }
        // These have no length. The decoder would look for a frame in the bytes that are skipped here.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xD9)) broken("a JPEG marker is out of place");
        const bool isPadding = marker == 0xFF;
        // A length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. Padding moves on by one byte, as the next FF may begin the real marker.
        at += isPadding ? 1 : 2 + static_cast<std::size_t>(bigEndian(file, at + 2, 2));
    }
}

Header webpHeader(File file) {
    constexpr std::int64_t kSideBits = 0x3FFF;
    if (holds(file, 12, "VP8X")) return {IMG_LoadWEBP_RW, littleEndian(file, 24, 3) + 1, littleEndian(file, 27, 3) + 1};
    if (holds(file, 12, "VP8L")) {
        // A lossless picture packs both sides, less one, into 28 bits: the width in the low 14,
        // the height in the next 14.
        const auto bits = littleEndian(file, 21, 4);
        return {IMG_LoadWEBP_RW, (bits & kSideBits) + 1, (bits >> 14 & kSideBits) + 1};
    }
    return {IMG_LoadWEBP_RW, littleEndian(file, 26, 2) & kSideBits, littleEndian(file, 28, 2) & kSideBits};
}

Header headerOf(File file) {
    if (holds(file, 0, "\x89PNG\r\n\x1A\n") && holds(file, 12, "IHDR")) return pngHeader(file);
    if (holds(file, 0, "\xFF\xD8\xFF")) return jpegHeader(file);
    if (holds(file, 0, "RIFF") && holds(file, 8, "WEBP")) return webpHeader(file);
    broken("neither PNG, JPEG nor WebP");
}

/// The decoders allocate what the header claims before they read a pixel, so the claim is judged first.
void checkSize(const Header& header, File file) {
    const auto length = static_cast<std::int64_t>(file.size());
    // The length must fit the int that `decode` hands to SDL. The sides are judged before they are
    // multiplied, since two 32-bit claims could overflow the product.
    if (length > INT_MAX || header.width > Bitmap::kMaxSide || header.height > Bitmap::kMaxSide ||
        header.width * header.height > kPixelsOfAnyFile + length * kPixelsPerByte) {
        broken("it claims " + std::to_string(header.width) + " by " + std::to_string(header.height) + " pixels");
    }
}

/// An opaque picture needs no arithmetic, and converting it to RGBA first would cost most of its decoding.
void expandOpaque(const SDL_Surface& rgb, Rgba* out) {
    for (int row = 0; row < rgb.h; ++row) {
        // Rows are found by pitch because SDL may pad them: five pixels take 15 bytes of a row of
        // 16. The output has no gaps, so `out` just runs on.
        const auto* in = static_cast<const std::uint8_t*>(rgb.pixels) + static_cast<std::ptrdiff_t>(row) * rgb.pitch;
        for (const std::uint8_t* end = in + 3 * static_cast<std::ptrdiff_t>(rgb.w); in != end; in += 3, ++out) {
            *out = {in[0], in[1], in[2], 255};
        }
    }
}

/// Atlases are mostly clear or opaque pixels, which need no arithmetic. The rest are rounded down, as SDL does.
void premultiply(const SDL_Surface& straight, Rgba* out) {
    for (int row = 0; row < straight.h; ++row) {
        const auto* in = reinterpret_cast<const Rgba*>(static_cast<const std::uint8_t*>(straight.pixels) +
                                                       static_cast<std::ptrdiff_t>(row) * straight.pitch);
        for (const Rgba* end = in + straight.w; in != end; ++in, ++out) {
            // A clear pixel is not written at all, so `out` must point to zeroed memory, as a new
            // `Bitmap` without a fill provides.
            const unsigned alpha = in->a;
            if (alpha == 255) {
                *out = *in;
            } else if (alpha != 0) {
                // 200 at alpha 128 gives 25600 / 255, cut to 100.
                const auto scaled = [alpha](unsigned value) { return static_cast<std::uint8_t>(value * alpha / 255); };
                *out = {scaled(in->r), scaled(in->g), scaled(in->b), in->a};
            }
        }
    }
}

}  // namespace

Rgba Rgba::of(std::uint32_t rgb, double alpha) {
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    const auto scaled = [opacity](std::uint32_t value) {
        // The mask drops the bits above the channel, among them the alpha that `ofArgb` passes
        // along. Adding 0.5 rounds to nearest: 0xFF8000 at 0.5 becomes 128, 64, 0 with alpha 128.
        return static_cast<std::uint8_t>((value & 0xFF) * opacity + 0.5);
    };
    return {scaled(rgb >> 16), scaled(rgb >> 8), scaled(rgb), scaled(0xFF)};
}

// Sides out of range are clamped without an error, which keeps the pixel count within an int. The
// bytes start as zero, so a transparent fill needs no pass.
Bitmap::Bitmap(int width, int height, Rgba fill)
    : width_(std::clamp(width, 0, kMaxSide)),
      height_(std::clamp(height, 0, kMaxSide)),
      bytes_(static_cast<std::size_t>(width_ * height_) * sizeof(Rgba)) {
    if (fill != Rgba{}) std::fill_n(data(), width_ * height_, fill);
}

std::pair<int, int> Bitmap::sizeOf(File file) {
    const Header header = headerOf(file);
    checkSize(header, file);
    return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

std::pair<int, int> Bitmap::check(File file) {
    const Header header = headerOf(file);
    checkSize(header, file);
    if (header.load == IMG_LoadPNG_RW) {
        checkPngChecksums(file);
    } else if (header.load == IMG_LoadWEBP_RW) {
        decode(file);  // it has no checksum to go by
    }
    return {static_cast<int>(header.width), static_cast<int>(header.height)};
}

Bitmap Bitmap::decode(File file) {
    const Header header = headerOf(file);
    checkSize(header, file);

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    Surface loaded(header.load(stream.get()), SDL_FreeSurface);
    const bool isOpaque = loaded && loaded->format->format == SDL_PIXELFORMAT_RGB24;
    if (loaded && !isOpaque && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // A failed conversion leaves null, which the next test reports just like a failed load.
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!loaded) broken(SDL_GetError());

    Bitmap bitmap(loaded->w, loaded->h);
    if (isOpaque) {
        expandOpaque(*loaded, bitmap.data());
    } else {
        premultiply(*loaded, bitmap.data());
    }
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    // PNG stores colours not multiplied by alpha, so they are divided on a copy and this bitmap
    // stays as it is.
    Bitmap straight = *this;
    Rgba* const pixels = straight.data();
    for (int i = 0; i < width_ * height_; ++i) {
        Rgba& pixel = pixels[i];
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Undoes `premultiply` but for rounding: 100 at alpha 128 gives 199, where 200 went in.
        // The limit keeps a colour larger than its alpha from wrapping round.
        const auto divided = [&](int value) { return static_cast<std::uint8_t>(std::min(value * 255 / pixel.a, 255)); };
        pixel = {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
    }
    // Borrows the pixels of `straight`, which is declared earlier and so outlives it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

// Clips to this bitmap first: with x = -3 the copy starts at column 0 here and column 3 of the
// source. With no column left the count would not be positive, hence the early return; with no row
// left the loop does not run.
void Bitmap::paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    const int bottom = std::min(y + source.height_, height_);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < bottom; ++row) {
        std::copy_n(&source.data()[source.indexOf(left - x, row - y)], right - left, &data()[indexOf(left, row)]);
    }
}

// Pasting at the negated corner moves column x to column 0. What lies outside this picture stays
// transparent.
Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    part.paste(*this, -x, -y);
    return part;
}

}  // namespace platform
