#include "platform/text/DeviceFont.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/display/Bitmap.h"

namespace platform {
namespace {

/// Large enough that measures in whole pixels are exact for any size on screen.
constexpr int kMeasuringSize = 1024;
/// Beyond this the cache starts over; the glyphs on screen are kept by their texts.
constexpr std::size_t kMaxCachedGlyphs = 4096;

/// Keeps the font library, which counts its users, running.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

/// A glyph's pixels and their corner, relative to the pen on the baseline.
struct Ink {
    Bitmap pixels;
    int x = 0;
    int y = 0;
};

/// The part of a 32-bit ARGB surface that is not transparent, in white.
Ink trimmedInk(const SDL_Surface& surface) {
    Bitmap white(surface.w, surface.h);
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            if (alpha == 0) continue;
            white.setPixel(x, y, {alpha, alpha, alpha, alpha});
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};
    return {white.cropped(left, top, right - left, bottom - top), left, top};
}

}  // namespace

/// The font file, opened at one size and style at a time.
class DeviceFont::Face {
public:
    Face(const std::string& path, int hinting) : font_(TTF_OpenFont(path.c_str(), size_), TTF_CloseFont) {
        if (!font_) throw std::runtime_error(fmt::format("cannot open the font {}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(font_.get(), hinting);
    }

    int height() const { return TTF_FontHeight(font_.get()); }
    int ascent() const { return TTF_FontAscent(font_.get()); }

    void select(Style style, int size) {
        if (size != size_) TTF_SetFontSize(font_.get(), size);
        if (style != style_) {
            TTF_SetFontStyle(font_.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
        }
        size_ = size;
        style_ = style;
    }

    std::optional<int> advance(char32_t code) const {
        int advance = 0;
        if (!TTF_GlyphIsProvided32(font_.get(), code)) return std::nullopt;
        TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    Ink render(char32_t code) const {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font_.get(), code, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!surface) return {};
        // The surface starts at the pen and the top of the line, unless the glyph reaches beyond them.
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font_.get(), code, &left, nullptr, nullptr, &top, nullptr);
        Ink ink = trimmedInk(*surface);
        ink.x += std::min(left, 0);
        ink.y -= std::max(top, ascent());
        return ink;
    }

private:
    FontLibrary library_;
    int size_ = kMeasuringSize;
    Style style_;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_;
};

DeviceFont::DeviceFont(const std::string& path)
    : measuringFace_(std::make_unique<Face>(path, TTF_HINTING_NONE)),
      drawingFace_(std::make_unique<Face>(path, TTF_HINTING_LIGHT)),
      lineHeight_(static_cast<double>(measuringFace_->height()) / kMeasuringSize),
      baseline_(static_cast<double>(measuringFace_->ascent()) / kMeasuringSize) {}

DeviceFont::~DeviceFont() = default;

std::optional<double> DeviceFont::advance(char32_t code, Style style) {
    const auto [entry, isNew] = advances_.try_emplace({code, style});
    if (isNew) {
        measuringFace_->select(style, kMeasuringSize);
        if (const auto pixels = measuringFace_->advance(code)) {
            entry->second = static_cast<double>(*pixels) / kMeasuringSize;
        }
    }
    return entry->second;
}

Glyph DeviceFont::glyph(char32_t code, Style style, int pixelSize) {
    if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();
    const auto [entry, isNew] = glyphs_.try_emplace({code, style, pixelSize});
    if (isNew) {
        drawingFace_->select(style, pixelSize);
        if (const Ink ink = drawingFace_->render(code); !ink.pixels.empty()) {
            const TexturePtr texture = pages_.add(ink.pixels);
            entry->second = {
                texture, {static_cast<double>(ink.x), static_cast<double>(ink.y), texture->width(), texture->height()}};
        }
    }
    return entry->second;
}

}  // namespace platform
