/*
 * Holds pictures as premultiplied pixels that cairo can draw on directly, and converts them to and
 * from files. Drawing goes through surfaces and contexts that share the image's memory, so nothing
 * is copied back afterwards. Both encoders first turn each row into straight colours, whereas the
 * raw form is the memory as it stands.
 */
#include "Image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace pack {
namespace {

/// Red, green, blue and, if wanted, alpha, with the colours no longer premultiplied.
void writeStraight(const Image& image, int y, bool withAlpha, unsigned char* out) {
    for (int x = 0; x < image.width(); ++x) {
        const Pixel pixel = image.at(x, y);
        // Adding half the alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64)
        // / 128 = 128. A clear pixel becomes black instead of dividing by zero, and the cap holds
        // a channel greater than its alpha at 255.
        for (const int channel : {pixel.r, pixel.g, pixel.b}) {
            *out++ = static_cast<unsigned char>(pixel.a ? std::min(255, (channel * 255 + pixel.a / 2) / pixel.a) : 0);
        }
        if (withAlpha) *out++ = pixel.a;
    }
}

std::string encode(const Image& image, bool withAlpha, const char* format, const char* option, const char* value) {
    const Owned<GdkPixbuf, g_object_unref> buffer(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, image.width(), image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // Rows of the buffer may be padded, so each start is found from the row stride and not
        // from the width.
        writeStraight(
            image, y, withAlpha,
            gdk_pixbuf_get_pixels(buffer.get()) + static_cast<size_t>(y) * gdk_pixbuf_get_rowstride(buffer.get()));
    }
    gchar* bytes = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(buffer.get(), &bytes, &size, format, nullptr, option, value, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    }
    // Frees the encoder's buffer after the returned string has copied it.
    const Owned<gchar, g_free> owner(bytes);
    return {bytes, size};
}

// The view behind `source` shrinks with each call and so remembers the position. A request for
// more than is left copies nothing and makes cairo stop with an error.
cairo_status_t readBytes(void* source, unsigned char* out, unsigned size) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < size) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, rest.data(), size);
    rest.remove_prefix(size);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

Surface Image::surface() const {
    // Cairo takes only a writable pointer. A surface of a const image should serve as a source,
    // since drawing on it would change the image.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(pixels_.data()));
    return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4));
}

Context Image::context() {
    // The surface may go at the end of this line, because the context keeps its own reference to
    // it.
    return Context(cairo_create(surface().get()));
}

// Pixels are replaced, not blended, and whatever falls outside this image is cut off. A picture 10
// wide at left 4 with a bleed of 2 fills columns 2 to 15: columns 2 and 3 repeat its first column,
// 14 and 15 its last.
void Image::paste(const Image& other, int left, int top, int bleed) {
    for (int y = std::max(top - bleed, 0); y < std::min(top + other.height_ + bleed, height_); ++y) {
        const int row = std::clamp(y - top, 0, other.height_ - 1);
        for (int x = std::max(left - bleed, 0); x < std::min(left + other.width_ + bleed, width_); ++x) {
            at(x, y) = other.at(std::clamp(x - left, 0, other.width_ - 1), row);
        }
    }
}

Image Image::trimmed() const {
    // The bounds start inside out, so the first pixel that shows sets them all, and `right` stays
    // at -1 if none does.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest is the lowest.
            bottom = y;
        }
    }
    // A single clear pixel stands for an empty picture, so that the result still has a size.
    if (right < 0) return {1, 1};
    Image part(right - left + 1, bottom - top + 1);
    // The negative offsets bring the part's corner to 0,0, and `paste` cuts off the rest.
    part.paste(*this, -left, -top);
    return part;
}

/// Rows are left unfiltered. The art is flat colour on clear ground, which compresses as well without a filter, and
/// undoing one is a good part of what the client spends decoding an atlas on every start.
std::string Image::png() const {
    constexpr int kCompression = 6;
    std::string file;
    std::vector<unsigned char> row(static_cast<size_t>(width_) * 4);
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    // Libpng reports an error by jumping back here, so this branch also ends a write that fails
    // later. The string and the row are made before it and are destroyed by the throw.
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        throw std::runtime_error("cannot encode a picture as png");
    }
    png_set_write_fn(
        writer, &file,
        [](png_structp to, png_bytep bytes, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(bytes), size);
        },
        nullptr);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, kCompression);
    png_write_info(writer, info);
    for (int y = 0; y < height_; ++y) {
        writeStraight(*this, y, true, row.data());
        png_write_row(writer, row.data());
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    return file;
}

std::string Image::jpeg() const {
    // Alpha is dropped without a background: translucent pixels keep their full colour, and clear
    // ones turn black.
    return encode(*this, false, "jpeg", "quality", "94");
}

std::string Image::raw() const {
    // The size is not part of these bytes, so whoever keeps them must also keep the width and
    // height for `fromRaw`.
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Pixel)};
}

Image Image::fromPng(std::string_view bytes) {
    const Surface decoded(cairo_image_surface_create_from_png_stream(readBytes, &bytes));
    Image image(cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get()));
    // Painting the decoded picture over brings whatever format cairo chose for it into this
    // image's own.
    const Context context = image.context();
    cairo_set_source_surface(context.get(), decoded.get(), 0, 0);
    cairo_paint(context.get());
    return image;
}

std::optional<Image> Image::fromRaw(std::string_view bytes, int width, int height) {
    Image image(width, height);
    // Only the length is checked, so a swapped width and height would pass.
    if (bytes.size() != image.pixels_.size() * sizeof(Pixel)) return std::nullopt;
    std::memcpy(image.pixels_.data(), bytes.data(), bytes.size());
    return image;
}

}  // namespace pack
