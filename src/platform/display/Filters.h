#pragma once

#include <array>
#include <cstdint>

// Filters are descriptions only: the renderer draws none of them.

namespace platform {

struct GlowFilter {
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

struct DropShadowFilter {
    double distance = 0;
    double angle = 0;
    std::uint32_t color = 0;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
};

struct ColorMatrixFilter {
    /// A row for each of red, green, blue and alpha: the four channels' factors, then an offset out of 255.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Brightness, contrast and saturation run from -100 to 100, hue is in degrees; zeros change nothing.
    static ColorMatrixFilter adjusting(double brightness, double contrast, double saturation, double hue);
};

}  // namespace platform
