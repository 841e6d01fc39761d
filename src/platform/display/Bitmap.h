#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One pixel or vertex colour. Red, green and blue are premultiplied by alpha, so filtering leaves no dark fringe.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// From a 0xRRGGBB colour and an opacity of 0 to 1.
    static Rgba of(std::uint32_t rgb, double alpha = 1);
    /// From a 0xAARRGGBB colour.
    static Rgba ofArgb(std::uint32_t argb) { return of(argb, (argb >> 24) / 255.0); }

    bool operator==(const Rgba&) const = default;
};

/// A picture in main memory, row after row.
class Bitmap {
public:
    /// The longest side that a picture may have.
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    /// Reads a PNG, JPEG or WebP file, told by its first bytes. Throws `std::runtime_error` when it is none of them,
    /// is broken, or claims a size that its length cannot account for.
    static Bitmap decode(std::span<const std::uint8_t> file);
    /// The width and height that the file's header claims. Throws as `decode` does, but not for broken pixels.
    static std::pair<int, int> sizeOf(std::span<const std::uint8_t> file);
    /// Like `sizeOf`, and also throws for a PNG chunk whose checksum fails; a WebP, which has none, is decoded.
    static std::pair<int, int> check(std::span<const std::uint8_t> file);
    /// Throws `std::runtime_error` when the file cannot be written.
    void savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return bytes_.empty(); }

    /// Transparent outside the picture.
    Rgba pixel(int x, int y) const { return contains(x, y) ? data()[indexOf(x, y)] : Rgba{}; }
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Rgba colour) {
        if (contains(x, y)) data()[indexOf(x, y)] = colour;
    }
    Rgba* data() { return reinterpret_cast<Rgba*>(bytes_.data()); }
    const Rgba* data() const { return reinterpret_cast<const Rgba*>(bytes_.data()); }

    /// Replaces the pixels under `source`, whose top-left corner is put at (x, y).
    void paste(const Bitmap& source, int x, int y);
    Bitmap cropped(int x, int y, int width, int height) const;

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;  // cleared and copied as a block, even in an unoptimised build
};

}  // namespace platform
