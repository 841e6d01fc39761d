/*
 * Implements the vector operations that need roots or trigonometry. Angles come in and go out in
 * degrees, apart from `getRadian`, and are converted at the edge of each calculation.
 */
#include "core/utils/Vector2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/value/Number.h"

namespace velmor {
namespace {

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

std::string threeDecimals(double value) {
    return platform::numberText(platform::roundHalfUp(value * 1000) / 1000);
}

}  // namespace

// Turns from the x axis toward the y axis: (1, 0) by 90 degrees becomes (0, 1), up to rounding.
Vector2D Vector2D::rotateNew(double angle) const {
    const double cos = std::cos(toRadians(angle));
    const double sin = std::sin(toRadians(angle));
    return {x * cos - y * sin, x * sin + y * cos};
}

double Vector2D::getLength() const {
    return std::sqrt(x * x + y * y);
}

void Vector2D::setLength(double length) {
    // A zero vector has no direction to keep, and scaling it would divide by zero. A negative
    // length reverses the vector.
    const double present = getLength();
    *this = present == 0 ? Vector2D(length, 0) : scaleNew(length / present);
}

void Vector2D::normalize() {
    if (const double length = getLength(); length != 0) division(length);
}

double Vector2D::getRadian() const {
    return std::atan2(y, x);
}

double Vector2D::getAngle() const {
    // The result lies between 0 and 360: (1, 0) gives 180 and (0, 1) gives 90.
    return 180 - toDegrees(getRadian());
}

// Starts again from the x axis, so the old direction is lost and the length stays.
void Vector2D::setAngle(double angle) {
    *this = Vector2D(getLength(), 0).rotateNew(angle);
}

double Vector2D::angleBetween(const Vector2D& other) const {
    // Rounding can take the cosine of parallel vectors just beyond 1.
    return toDegrees(std::acos(std::clamp(dot(other) / (getLength() * other.getLength()), -1.0, 1.0)));
}

std::string Vector2D::toString() const {
    return "[" + threeDecimals(x) + "," + threeDecimals(y) + "]";
}

}  // namespace velmor
