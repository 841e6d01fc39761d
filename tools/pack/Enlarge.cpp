/*
 * Enlarges with bilinear smoothing, which spreads an edge over about `factor` pixels, then undoes
 * that spread pixel by pixel. Each pixel is compared with a ring of neighbours: two extreme
 * colours among them are taken as the sides of an edge, and the pixel moves toward the closer
 * side.
 */
#include "Enlarge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace pack {
namespace {

using Channels = std::array<int, 4>;

constexpr int kSamples = 12;
/// How far from an edge its two colours are pure, in pixels of the small picture.
constexpr double kEdgeReach = 1.1;
/// Colours closer than this are a shading, which stays smooth.
constexpr int kLeastContrast = 24;

Channels operator-(Pixel left, Pixel right) {
    return {left.b - right.b, left.g - right.g, left.r - right.r, left.a - right.a};
}

int dot(const Channels& left, const Channels& right) {
    return std::inner_product(left.begin(), left.end(), right.begin(), 0);
}

Pixel farthestFrom(Pixel colour, std::span<const Pixel> others) {
    return std::ranges::max(others, {}, [&](Pixel other) { return dot(other - colour, other - colour); });
}

/// Pushes a pixel that lies between two of the colours around it toward the nearer one.
Pixel steepened(Pixel pixel, std::span<const Pixel> around, double steepness) {
    // The colour farthest from the pixel is one side of the edge, and the colour farthest from
    // that one is the other.
    const Pixel far = farthestFrom(pixel, around);
    const Pixel near = farthestFrom(far, around);
    const Channels across = far - near;
    const int contrast = dot(across, across);
    // Both sides are squared, so 24 becomes 576. The early return also keeps the division below
    // away from zero.
    if (contrast < kLeastContrast * kLeastContrast) return pixel;

    const double share = std::clamp(1.0 * dot(pixel - near, across) / contrast, 0.0, 1.0);
    // With steepness 4, a share of .4 becomes .5 - .4 = .1, so push is -.3 and the pixel moves
    // back toward near; a share of .5 stays put.
    const double push = std::clamp(.5 + (share - .5) * steepness, 0.0, 1.0) - share;
    const auto moved = [&](int value, int span, int most) {
        return static_cast<uint8_t>(std::clamp<long>(std::lround(value + push * span), 0, most));
    };
    // Alpha comes first, because premultiplied colours may not exceed it.
    const uint8_t alpha = moved(pixel.a, across[3], 255);
    return {moved(pixel.b, across[0], alpha), moved(pixel.g, across[1], alpha), moved(pixel.r, across[2], alpha),
            alpha};
}

Image stretched(const Image& image, int factor) {
    Image result(image.width() * factor, image.height() * factor);
    const Context context = result.context();
    cairo_scale(context.get(), factor, factor);
    cairo_set_source_surface(context.get(), image.surface().get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(context.get());
    return result;
}

}  // namespace

Image enlarged(const Image& image, int factor) {
    std::array<std::pair<int, int>, kSamples> ring;
    for (int i = 0; i < kSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSamples;
        ring[i] = {std::lround(std::cos(angle) * kEdgeReach * factor),
                   std::lround(std::sin(angle) * kEdgeReach * factor)};
    }
    const Image soft = stretched(image, factor);
    // Outside counts as transparent, so the picture's border can act as an edge too.
    const auto softAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= soft.width() || y >= soft.height() ? Pixel{} : soft.at(x, y);
    };
    Image sharp(soft.width(), soft.height());
    for (int y = 0; y < soft.height(); ++y) {
        for (int x = 0; x < soft.width(); ++x) {
            std::array<Pixel, kSamples + 1> around{soft.at(x, y)};
            for (int i = 0; i < kSamples; ++i) around[i + 1] = softAt(x + ring[i].first, y + ring[i].second);
            // Reads from soft and writes to sharp, so that changed pixels do not influence their
            // neighbours.
            sharp.at(x, y) = steepened(soft.at(x, y), around, factor);
        }
    }
    return sharp;
}

}  // namespace pack
