/*
 * Makes textures as windows on a shared page. The constructor reduces region, frame, rotation and
 * scale to a natural size, a content box and one matrix to the page's pixels; `fromColor` and
 * `subTexture` then adjust these in a new texture.
 */
#include "platform/display/Texture.h"

#include "platform/display/TexturePage.h"

namespace platform {
namespace {

TexturePtr wholePage(const std::shared_ptr<TexturePage>& page, double scale) {
    const Rect region{0, 0, static_cast<double>(page->width()), static_cast<double>(page->height())};
    return std::make_shared<Texture>(page, region, std::nullopt, false, scale);
}

}  // namespace

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, const std::optional<Rect>& frame, bool rotated,
                 double scale)
    : page_(std::move(page)) {
    const double trimmedWidth = rotated ? region.height : region.width;
    const double trimmedHeight = rotated ? region.width : region.height;
    const Rect whole = frame.value_or(Rect{0, 0, trimmedWidth, trimmedHeight});
    width_ = whole.width / scale;
    height_ = whole.height / scale;
    // At scale 1, a frame corner of -5, -3 puts the pixels at 5, 3, and the matrix takes that
    // point to the region's corner.
    content_ = {-whole.x / scale, -whole.y / scale, trimmedWidth / scale, trimmedHeight / scale};
    // Rotated, the picture's top left lies at the region's top right: for a region 20 wide and 30
    // high at 100, 50, the point 0, 0 goes to 120, 50 and 30, 0 to 120, 80.
    toPage_ = rotated ? Matrix{0, scale, -scale, 0, region.right() - whole.y, region.y + whole.x}
                      : Matrix{scale, 0, 0, scale, region.x + whole.x, region.y + whole.y};
}

TexturePtr Texture::fromFile(std::span<const std::uint8_t> file, std::string path) {
    return fromFile(std::string(file.begin(), file.end()), std::move(path));
}

TexturePtr Texture::fromFile(std::string file, std::string path) {
    return wholePage(std::make_shared<TexturePage>(std::move(file), std::move(path)), 1);
}

TexturePtr Texture::fromBitmap(Bitmap pixels, double scale) {
    return wholePage(std::make_shared<TexturePage>(std::move(pixels)), scale);
}

TexturePtr Texture::fromColor(double width, double height, std::uint32_t argb) {
    TexturePtr texture = fromBitmap(Bitmap(1, 1, Rgba::ofArgb(argb)));
    texture->width_ = width;
    texture->height_ = height;
    texture->content_ = {0, 0, width, height};
    // With zero factors each point goes to 0.5, 0.5, the centre of the single pixel.
    texture->toPage_ = {0, 0, 0, 0, 0.5, 0.5};
    return texture;
}

TexturePtr Texture::subTexture(const Rect& area) const {
    auto part = std::make_shared<Texture>(*this);
    const Rect shown = content_.intersected(area);
    const Point origin = toPage_.apply(Point{area.x, area.y});
    part->width_ = area.width;
    part->height_ = area.height;
    part->content_ = {shown.x - area.x, shown.y - area.y, shown.width, shown.height};
    // The factors stay; moving the origin makes the area's corner the new 0, 0.
    part->toPage_.tx = origin.x;
    part->toPage_.ty = origin.y;
    part->name_.clear();
    return part;
}

}  // namespace platform
