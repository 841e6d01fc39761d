/*
 * Applies colour and edge effects to an image in place. Colour changes and blur come first;
 * outline, glow and shadow are then painted behind in turn, from the image as it is by then.
 * Pixels are premultiplied, so their colours have to stay within alpha. The image keeps its size,
 * and whatever spreads past its border is cut off.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr double kShadowBlur = 3;
constexpr int kShadowDrop = 2;
constexpr Colour kShadowColour{.03, .01, .06, .7};

uint8_t toByte(double value, double most = 255) {
    return static_cast<uint8_t>(std::clamp(value, 0.0, most) + .5);
}

/// Runs `change` over the premultiplied colour of every pixel that shows.
template <class Change>
void recolour(Image& image, Change change) {
    for (Pixel& pixel : image.pixels()) {
        if (pixel.a == 0) continue;
        // Channels run from 0 to 255 here. The alpha that `change` returns is ignored, and the
        // pixel keeps its own.
        const Colour c = change(Colour{1.0 * pixel.r, 1.0 * pixel.g, 1.0 * pixel.b, 1.0 * pixel.a});
        pixel = {toByte(c.b, pixel.a), toByte(c.g, pixel.a), toByte(c.r, pixel.a), pixel.a};
    }
}

void makeGrey(Image& image) {
    recolour(image, [](Colour c) {
        const double level = .3 * c.r + .59 * c.g + .11 * c.b;
        return Colour{level, level, level};
    });
}

/// Turns the colours about the grey axis.
void turnHue(Image& image, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const double shared = (1 - std::cos(angle)) / 3, skew = std::sin(angle) / std::numbers::sqrt3;
    // The three factors sum to 1, which leaves greys alone. At 120 degrees own and next are 0 and
    // last is 1, so red moves to green.
    const double own = std::cos(angle) + shared, next = shared - skew, last = shared + skew;
    recolour(image, [&](Colour c) {
        return Colour{own * c.r + next * c.g + last * c.b, own * c.g + next * c.b + last * c.r,
                      own * c.b + next * c.r + last * c.g};
    });
}

void tint(Image& image, const Wash& wash) {
    recolour(image, [&](Colour c) {
        // The wash is scaled by the pixel's alpha to match the premultiplied colour it is mixed
        // with.
        return c.mix({wash.colour.r * c.a, wash.colour.g * c.a, wash.colour.b * c.a}, wash.amount);
    });
}

/// A box blur along the rows. The result is transposed, so that a second call does the columns.
Image blurRows(const Image& image, int radius) {
    Image result(image.height(), image.width());
    const int span = 2 * radius + 1;
    for (int y = 0; y < image.height(); ++y) {
        // Sums of a window that slides along the row, so the cost per pixel does not grow with the
        // radius. Pixels outside the image count as transparent.
        int b = 0, g = 0, r = 0, a = 0;
        const auto add = [&](int x, int sign) {
            if (x < 0 || x >= image.width()) return;
            const Pixel pixel = image.at(x, y);
            b += sign * pixel.b, g += sign * pixel.g, r += sign * pixel.r, a += sign * pixel.a;
        };
        // Adding radius, the half of span, rounds to the nearest: with radius 1 a sum of 5 gives 6
        // / 3 = 2.
        const auto mean = [&](int sum) { return static_cast<uint8_t>((sum + radius) / span); };
        for (int x = 0; x < radius; ++x) add(x, 1);
        for (int x = 0; x < image.width(); ++x) {
            add(x + radius, 1);
            result.at(y, x) = {mean(b), mean(g), mean(r), mean(a)};
            add(x - radius, -1);
        }
    }
    return result;
}

Image blurred(Image image, double radius) {
    // Two of the four passes go along each axis, so each takes half the radius: 3 becomes 2 per
    // pass. The even number of passes also undoes the transposing.
    const int boxRadius = std::max(1, static_cast<int>(std::lround(radius / 2)));
    for (int pass = 0; pass < 4; ++pass) image = blurRows(image, boxRadius);
    return image;
}

/// The image's opacity, grown by `radius` with a smooth edge.
Image grown(const Image& image, double radius) {
    Image result(image.width(), image.height());
    const int span = static_cast<int>(std::ceil(radius));
    for (int dy = -span; dy <= span; ++dy) {
        for (int dx = -span; dx <= span; ++dx) {
            // Full weight within the radius, fading out over the next pixel. For radius 2, the
            // offset (1, 2) is 2.24 away and weighs .76 * 255, or 195.
            const int weight = toByte((radius + 1 - std::hypot(dx, dy)) * 255);
            if (weight == 0) continue;
            for (int y = std::max(0, -dy); y < std::min(image.height(), image.height() - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(image.width(), image.width() - dx); ++x) {
                    uint8_t& alpha = result.at(x, y).a;
                    // Keeps the strongest contribution, not the sum, so overlaps do not thicken
                    // the soft edge.
                    alpha = std::max(alpha, static_cast<uint8_t>(image.at(x + dx, y + dy).a * weight / 255));
                }
            }
        }
    }
    return result;
}

void paintBehind(Image& image, const Image& mask, const Colour& colour, int drop = 0) {
    const Context context = image.context();
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgba(context.get(), colour.r, colour.g, colour.b, colour.a);
    cairo_mask_surface(context.get(), mask.surface().get(), 0, drop);
}

}  // namespace

double reach(const Effects& effects) {
    // The widths add up because later effects start from the result of earlier ones. An outline of
    // 2 with a shadow needs 2 + 3 + 2 + 2 = 9.
    return effects.blur + (effects.outline ? effects.outline->amount : 0) + (effects.glow ? effects.glow->amount : 0) +
           (effects.shadow ? kShadowBlur + kShadowDrop : 0) + 2;
}

void applyEffects(Image& image, const Effects& effects) {
    if (effects.grey) makeGrey(image);
    if (effects.hue != 0) turnHue(image, effects.hue);
    if (effects.tint) tint(image, *effects.tint);
    if (effects.blur > 0) image = blurred(std::move(image), effects.blur);
    if (effects.outline) paintBehind(image, grown(image, effects.outline->amount), effects.outline->colour);
    if (effects.glow) {
        // Made once before painting, so the second pass does not spread the glow further.
        const Image halo = blurred(image, effects.glow->amount);
        // Twice, because a blur leaves only half the opacity at the edge.
        for (int pass = 0; pass < 2; ++pass) paintBehind(image, halo, effects.glow->colour);
    }
    if (effects.shadow) paintBehind(image, blurred(image, kShadowBlur), kShadowColour, kShadowDrop);
}

}  // namespace pack
