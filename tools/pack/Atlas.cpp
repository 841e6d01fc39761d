/*
 * Places rectangles on the shelves of one texture, then uses those places to paste the images and
 * to write the XML descriptor. Regions, images and pictures are matched by index, so callers must
 * pass them in the same order.
 */
#include "Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr int kBleed = 1;
constexpr int kLargestTexture = 4096;

std::string escapeXml(const std::string& text) {
    // The ampersand goes first; otherwise those of the other entities would be escaped again.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}  // namespace

Atlas::Atlas(std::vector<Region> regions) : regions_(std::move(regions)) {
    // Pointers are sorted instead of the regions, which keeps the caller's order intact.
    std::vector<Region*> tallestFirst;
    double area = 0;
    int widest = 0;
    for (Region& region : regions_) {
        tallestFirst.push_back(&region);
        area += (region.width + 2.0 * kBleed) * (region.height + 2 * kBleed);
        widest = std::max(widest, region.width);
    }
    std::ranges::stable_sort(tallestFirst, std::greater(), &Region::height);
    // Somewhat wider than a square of the same area. Ten regions of 98x98 count as 100x100 each,
    // which gives sqrt(100000) * 1.3 = 411 and four to a shelf.
    const int shelfWidth = std::min(kLargestTexture, std::max(widest, static_cast<int>(std::sqrt(area) * 1.3)));

    int x = 0, y = 0;
    for (Region* region : tallestFirst) {
        if (x + region->width > shelfWidth) {
            x = 0;
            // With the tallest first, nothing later on a shelf reaches below its first region. The
            // gap leaves room for the bleed of both neighbours.
            y = height_ + 2 * kBleed;
        }
        region->x = x;
        region->y = y;
        width_ = std::max(width_, x + region->width);
        height_ = std::max(height_, y + region->height);
        x += region->width + 2 * kBleed;
    }
    if (height_ > kLargestTexture)
        throw Fault(fmt::format("the atlas does not fit {0} by {0} pixels", kLargestTexture));
}

Image Atlas::assemble(const std::vector<Image>& images) const {
    Image texture(width_, height_);
    for (size_t i = 0; i < images.size(); ++i) texture.paste(images[i], regions_[i].x, regions_[i].y, kBleed);
    return texture;
}

std::string Atlas::descriptor(const std::string& imageName, const std::vector<Picture>& pictures) const {
    std::string xml = fmt::format("<TextureAtlas imagePath=\"{}\">\n", escapeXml(imageName));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Region& region = regions_[i];
        xml += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                           escapeXml(pictures[i].name), region.x, region.y, region.width, region.height);
    }
    return xml + "</TextureAtlas>\n";
}

}  // namespace pack
