/*
 * Folds four adjustments into one colour matrix: saturation and hue act on a colour's distance
 * from its luma, brightness is then added, and contrast scales the sum about middle grey.
 */
#include "platform/display/Filters.h"

#include <cmath>
#include <numbers>

namespace platform {

ColorMatrixFilter ColorMatrixFilter::adjusting(double brightness, double contrast, double saturation, double hue) {
    constexpr double kMiddleGrey = 127.5;
    constexpr double kLuma[3] = {0.213, 0.715, 0.072};
    // A quarter turn of the hue that leaves the luma as it is.
    constexpr double kQuarterTurn[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};
    const double gain = 1 + contrast / 100;
    const double chroma = 1 + saturation / 100;
    const double turn = hue * std::numbers::pi / 180;

    ColorMatrixFilter filter;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const double colourPart = (row == column ? 1 : 0) - kLuma[column];
            const double turned = std::cos(turn) * colourPart + std::sin(turn) * kQuarterTurn[row][column];
            // The luma factors sum to 1 and a row of `turned` to 0, so greys stay grey.
            filter.matrix[row * 5 + column] = gain * (kLuma[column] + chroma * turned);
        }
        // A contrast of 100 gives gain 2 and offset -127.5, which keeps 127.5 where it is.
        filter.matrix[row * 5 + 4] = gain * (brightness - kMiddleGrey) + kMiddleGrey;
    }
    return filter;
}

}  // namespace platform
