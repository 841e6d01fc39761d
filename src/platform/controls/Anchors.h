#pragma once

#include <optional>

namespace platform {

/// Ties a child to its box: `{.left = 5, .verticalCenter = 0}`, the horizontal members first. Edges are insets and may
/// be negative; centres are offsets. Both edges of an axis stretch the child; an axis with nothing set is left alone.
struct Anchors {
    std::optional<double> left{};
    std::optional<double> right{};
    std::optional<double> horizontalCenter{};
    std::optional<double> top{};
    std::optional<double> bottom{};
    std::optional<double> verticalCenter{};

    bool operator==(const Anchors&) const = default;
    bool isEmpty() const { return *this == Anchors{}; }
};

inline constexpr Anchors kCentered{.horizontalCenter = 0, .verticalCenter = 0};

}  // namespace platform
