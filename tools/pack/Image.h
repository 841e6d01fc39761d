#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pack {

/// Owns an object of a C library through the function that frees it.
template <class T, auto Free>
struct Deleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// Premultiplied, in the byte order of cairo's ARGB32 on a little-endian machine.
struct Pixel {
    uint8_t b = 0, g = 0, r = 0, a = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    bool isOpaque() const;

    /// Views of the pixels, which must not outlive the image.
    Surface surface() const;
    Context context();

    /// Copies another image in, with its edge pixels repeated `bleed` times around it.
    void paste(const Image& other, int left, int top, int bleed = 0);
    /// The smallest part that holds all that shows.
    Image trimmed() const;

    std::string png() const;
    std::string jpeg() const;
    std::string raw() const;
    static Image fromPng(std::string_view bytes);
    static std::optional<Image> fromRaw(std::string_view bytes, int width, int height);

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace pack
