#include "platform/text/GlyphPages.h"

#include <algorithm>

#include "platform/display/TexturePage.h"

namespace platform {
namespace {

/// Small, because a page is uploaded again in every frame that adds to it.
constexpr int kPageSide = 512;
/// Keeps filtering from reaching a neighbour.
constexpr int kGap = 1;

}  // namespace

TexturePtr GlyphPages::add(const Bitmap& picture) {
    const int width = picture.width() + kGap;
    const int height = picture.height() + kGap;
    if (std::max(width, height) + kGap > kPageSide) return Texture::fromBitmap(picture);

    if (x_ + width > kPageSide) {
        x_ = kGap;
        y_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (!page_ || y_ + height > kPageSide) {
        page_ = std::make_shared<TexturePage>(Bitmap(kPageSide, kPageSide));
        x_ = y_ = kGap;
        rowHeight_ = 0;
    }
    page_->edit().paste(picture, x_, y_);
    const Rect region{static_cast<double>(x_), static_cast<double>(y_), static_cast<double>(picture.width()),
                      static_cast<double>(picture.height())};
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return std::make_shared<Texture>(page_, region);
}

}  // namespace platform
