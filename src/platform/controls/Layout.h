#pragma once

#include <optional>
#include <span>
#include <variant>

#include "platform/controls/Anchors.h"
#include "platform/display/Geometry.h"

namespace platform {

/// `Justify` stretches the children across a row or column.
enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom, Justify };

struct Padding {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    static constexpr Padding all(double inset) { return {inset, inset, inset, inset}; }
};

/// Places the children that have anchors and leaves the others where they are.
struct AnchorLayout {};

/// What a row and a column have in common.
struct LinearLayout {
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    double gap = 0;
    /// In place of `gap` after the first child and before the last.
    std::optional<double> firstGap{};
    std::optional<double> lastGap{};
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    Padding padding{};
};

struct LinearOptions {
    double gap = 0;
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    Padding padding{};
};

/// `setLayout(verticalLayout({.gap = 10, .horizontalAlign = HAlign::Center}))`
LinearLayout horizontalLayout(const LinearOptions& options = {});
LinearLayout verticalLayout(const LinearOptions& options = {});

/// A list's rows as tiles, as many to a line as fit. The alignment places the block of full lines.
struct TiledRowsLayout {
    double horizontalGap = 0;
    double verticalGap = 0;
    HAlign horizontalAlign = HAlign::Center;
    Padding padding{};
};

using GroupLayout = std::variant<AnchorLayout, LinearLayout>;
using ListLayout = std::variant<LinearLayout, TiledRowsLayout>;

/// A child as a layout sees it.
struct LayoutItem {
    Rect box;
    Anchors anchors;
};

/// The size that the items need.
Size measureLayout(const GroupLayout& layout, std::span<const LayoutItem> items);
/// Moves, and may resize, the items' boxes to their places in a group of that size.
void arrangeLayout(const GroupLayout& layout, std::span<LayoutItem> items, Size group);

/// The places of any number of equal cells, each found without visiting the others.
class CellGrid {
public:
    struct Range {
        int begin = 0;
        int end = 0;

        bool operator==(const Range&) const = default;
        bool contains(int index) const { return index >= begin && index < end; }
    };

    CellGrid() = default;
    /// `viewport` has 0 for a length that is not fixed.
    CellGrid(const ListLayout& layout, Size cell, int count, Size viewport);

    Size contentSize() const { return content_; }
    Rect cell(int index) const;
    /// The cells of the lines that reach into `area`.
    Range cellsIn(const Rect& area) const;

private:
    Size cell_;
    Size content_;
    Point origin_;
    Point step_;
    int count_ = 0;
    int columns_ = 1;
    bool isSingleRow_ = false;
};

}  // namespace platform
