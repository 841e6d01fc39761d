/*
 * Combines boxes and affine maps: unions and overlaps, the box around a mapped rectangle, and the
 * chaining and inverting of maps.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

Rect Rect::united(const Rect& other) const {
    // Both sides must be 0: a box with width but no height still counts.
    if (other.width == 0 && other.height == 0) return *this;
    if (width == 0 && height == 0) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Boxes that are apart give a negative size; they become the zero box, which `united` ignores.
    return shared.isEmpty() ? Rect{} : shared;
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that points left or up moves the corner. With a = d = 0, b = 1, c = -1, a 10 by 4 box
    // at 0, 0 becomes 4 by 10 at -4, 0.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.apply(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Dividing by not-a-number makes all six entries not-a-number.
    const double n = determinant != 0 ? determinant : std::numeric_limits<double>::quiet_NaN();
    return {d / n, -b / n, -c / n, a / n, (c * ty - d * tx) / n, (b * tx - a * ty) / n};
}

}  // namespace platform
