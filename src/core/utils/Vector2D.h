#pragma once

#include <string>

#include "platform/display/Geometry.h"

namespace velmor {

/// An operation whose name ends in "New" leaves the vector as it is. Angles are in degrees.
struct Vector2D : platform::Point {
    Vector2D(double x = 0, double y = 0) : Point{x, y} {}
    Vector2D(Point point) : Point(point) {}

    Vector2D getClone() const { return *this; }
    Vector2D plusNew(Point other) const { return *this + other; }
    Vector2D minusNew(Point other) const { return *this - other; }
    Vector2D scaleNew(double factor) const { return {x * factor, y * factor}; }
    Vector2D divisionNew(double divisor) const { return {x / divisor, y / divisor}; }
    Vector2D negateNew() const { return {-x, -y}; }
    Vector2D rotateNew(double angle) const;
    Vector2D getNormalNew() const { return {-y, x}; }

    void reset(double newX, double newY) { *this = {newX, newY}; }
    void plus(Point other) { *this = plusNew(other); }
    void minus(Point other) { *this = minusNew(other); }
    void scale(double factor) { *this = scaleNew(factor); }
    void division(double divisor) { *this = divisionNew(divisor); }
    void negate() { *this = negateNew(); }
    void rotate(double angle) { *this = rotateNew(angle); }

    double getLength() const;
    /// A zero vector becomes (length, 0).
    void setLength(double length);
    /// A zero vector stays as it is.
    void normalize();

    /// The direction, from -pi to pi.
    double getRadian() const;
    /// 180 minus the direction, so not the inverse of `setAngle`, which takes the plain direction.
    double getAngle() const;
    void setAngle(double angle);

    double dot(Point other) const { return x * other.x + y * other.y; }
    bool isPerpTo(Point other) const { return dot(other) == 0; }
    /// Not a number when either is a zero vector.
    double angleBetween(const Vector2D& other) const;
    bool equals(Point other) const { return x == other.x && y == other.y; }
    bool isSame(Point other) const { return equals(other); }

    /// As in "[1.5,-0.333]".
    std::string toString() const;
};

}  // namespace velmor
