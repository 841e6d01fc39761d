#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/display/Geometry.h"

namespace platform {

class Bitmap;
class Texture;
class TexturePage;

using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw: a whole page or a region of one. Textures are shared and live as long as anything shows them.
class Texture {
public:
    /// `region` is in the page's pixels. `frame` gives back the transparent margin that packing trimmed: its size is
    /// the untrimmed one, and its corner is relative to the trimmed picture's, so 0 or negative. A `rotated` picture
    /// lies on the page a quarter turn clockwise. `scale` is pixels per stage unit.
    Texture(std::shared_ptr<TexturePage> page, const Rect& region, const std::optional<Rect>& frame = {},
            bool rotated = false, double scale = 1);

    /// From a PNG, JPEG or WebP file, which `path` holds if it is given; throws `std::runtime_error` for a broken one.
    static TexturePtr fromFile(std::span<const std::uint8_t> file, std::string path = {});
    static TexturePtr fromFile(std::string file, std::string path = {});
    static TexturePtr fromBitmap(Bitmap pixels, double scale = 1);
    /// One 0xAARRGGBB colour; it costs a single pixel whatever its size.
    static TexturePtr fromColor(double width, double height, std::uint32_t argb);

    /// The part `area` (in this texture's units) as a texture of its own, on the same page.
    TexturePtr subTexture(const Rect& area) const;

    /// The natural size in stage units, with any trimmed margin.
    double width() const { return width_; }
    double height() const { return height_; }
    /// The part of the natural size that has pixels.
    const Rect& content() const { return content_; }
    /// Takes a point of the texture to the page's pixels.
    const Matrix& toPage() const { return toPage_; }
    const std::shared_ptr<TexturePage>& page() const { return page_; }

    /// The name under which it was loaded, if any.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::shared_ptr<TexturePage> page_;
    double width_;
    double height_;
    Rect content_;
    Matrix toPage_;
    std::string name_;
};

}  // namespace platform
