/*
 * Computes sizes and positions for groups and lists from plain numbers, without touching any
 * control. For a group, `measureLayout` tells how much room the items need and `arrangeLayout`
 * writes their boxes, either in a line or by their anchors. Both directions share the same code:
 * `Axis` picks the members to use, and `Line` decides which axis runs along the items. `CellGrid`
 * serves lists of equal cells, and works out any cell from its index instead of storing boxes.
 */
#include "platform/controls/Layout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// One direction of the plane, so that each rule is written once for both.
struct Axis {
    // Pointers to members: `box.*axis.length` is the width with `kAcross` and the height with
    // `kDown`.
    double Rect::*position;
    double Rect::*length;
    double Size::*extent;
    double Padding::*before;
    double Padding::*after;
    std::optional<double> Anchors::*start;
    std::optional<double> Anchors::*end;
    std::optional<double> Anchors::*center;
};

constexpr Axis kAcross{&Rect::x,        &Rect::width,   &Size::width,    &Padding::left,
                       &Padding::right, &Anchors::left, &Anchors::right, &Anchors::horizontalCenter};
constexpr Axis kDown{&Rect::y,         &Rect::height, &Size::height,    &Padding::top,
                     &Padding::bottom, &Anchors::top, &Anchors::bottom, &Anchors::verticalCenter};

/// The share of the spare room that goes before the content, and whether the content is stretched over it instead.
struct Alignment {
    double share;
    bool stretches;
};

Alignment alignmentOf(HAlign align) {
    return {align == HAlign::Center ? 0.5 : align == HAlign::Right ? 1.0 : 0.0, align == HAlign::Justify};
}

Alignment alignmentOf(VAlign align) {
    return {align == VAlign::Middle ? 0.5 : align == VAlign::Bottom ? 1.0 : 0.0, align == VAlign::Justify};
}

// The room an item needs to fit as anchored. Insets of 5 and 10 around a length of 100 need 115. A
// centre offset of -20 needs 140, since (140 - 100) / 2 - 20 puts the item exactly at 0.
double anchoredExtent(const Axis& axis, const LayoutItem& item) {
    const auto& start = item.anchors.*axis.start;
    const auto& end = item.anchors.*axis.end;
    const auto& center = item.anchors.*axis.center;
    const double length = item.box.*axis.length;
    if (start || end) return start.value_or(0) + length + end.value_or(0);
    if (center) return length + 2 * std::abs(*center);
    return item.box.*axis.position + length;
}

void anchor(const Axis& axis, LayoutItem& item, double room) {
    const auto& start = item.anchors.*axis.start;
    const auto& end = item.anchors.*axis.end;
    const auto& center = item.anchors.*axis.center;
    double& position = item.box.*axis.position;
    double& length = item.box.*axis.length;
    // The length comes first, because the positions below use it. In a room of 200, insets of 20
    // and 30 give a length of 150 at 20. Insets larger than the room give 0, not a negative
    // length.
    if (start && end) length = std::max(0.0, room - *start - *end);
    // An edge outranks the centre, and the start outranks the end.
    if (start) {
        position = *start;
    } else if (end) {
        position = room - *end - length;
    } else if (center) {
        position = (room - length) / 2 + *center;
    }
}

/// A linear layout seen along its direction.
struct Line {
    explicit Line(const LinearLayout& source)
        : layout(source),
          isRow(source.direction == LinearLayout::Direction::Horizontal),
          main(isRow ? kAcross : kDown),
          cross(isRow ? kDown : kAcross),
          mainAlign(isRow ? alignmentOf(source.horizontalAlign) : alignmentOf(source.verticalAlign)),
          crossAlign(isRow ? alignmentOf(source.verticalAlign) : alignmentOf(source.horizontalAlign)) {}

    double gapAfter(std::size_t index, std::size_t count) const {
        // For four items with a gap of 10, a first gap of 4 and a last gap of 6, the results are
        // 4, 10, 6 and 0. Between just two items the first gap wins.
        if (index + 1 == count) return 0;
        if (index == 0 && layout.firstGap) return *layout.firstGap;
        if (index + 2 == count && layout.lastGap) return *layout.lastGap;
        return layout.gap;
    }
    double padding(const Axis& axis) const { return layout.padding.*axis.before + layout.padding.*axis.after; }

    // Adds up the lengths along the line and takes the largest across it. Lengths of 50, 30 and 20
    // with gaps of 10 and paddings of 5 make 130.
    Size measure(std::span<const LayoutItem> items) const {
        Size size;
        for (std::size_t i = 0; i < items.size(); ++i) {
            size.*main.extent += items[i].box.*main.length + gapAfter(i, items.size());
            size.*cross.extent = std::max(size.*cross.extent, items[i].box.*cross.length);
        }
        return {size.width + padding(kAcross), size.height + padding(kDown)};
    }

    /// Content that does not fit starts at the padding, whatever the alignment.
    double start(double contentLength, Size room) const {
        // `contentLength` already includes the padding. Content of 130 centred in 200 leaves 70
        // spare, so with a padding of 5 it starts at 40.
        return layout.padding.*main.before + std::max(0.0, room.*main.extent - contentLength) * mainAlign.share;
    }

    void placeAcross(Rect& box, Size room) const {
        const double inner = std::max(0.0, room.*cross.extent - padding(cross));
        if (crossAlign.stretches) box.*cross.length = inner;
        // Unlike `start`, this does not hold back at 0: an item of 60 centred in an inner 40
        // begins 10 before the padding and overhangs both sides equally.
        box.*cross.position = layout.padding.*cross.before + (inner - box.*cross.length) * crossAlign.share;
    }

    // A reference, so the layout must outlive the line. `isRow` has to stay declared above the
    // members below it, whose initialisers read it.
    const LinearLayout& layout;
    bool isRow;
    Axis main;
    Axis cross;
    Alignment mainAlign;
    Alignment crossAlign;
};

LinearLayout linearLayout(LinearLayout::Direction direction, const LinearOptions& options) {
    return {.direction = direction,
            .gap = options.gap,
            .horizontalAlign = options.horizontalAlign,
            .verticalAlign = options.verticalAlign,
            .padding = options.padding};
}

double runLength(int count, double length, double gap) {
    // There is one gap fewer than items, so four of 20 with gaps of 5 make 95. The check keeps an
    // empty run from coming out as minus one gap.
    return count > 0 ? count * length + (count - 1) * gap : 0;
}

}  // namespace

LinearLayout horizontalLayout(const LinearOptions& options) {
    return linearLayout(LinearLayout::Direction::Horizontal, options);
}

LinearLayout verticalLayout(const LinearOptions& options) {
    return linearLayout(LinearLayout::Direction::Vertical, options);
}

Size measureLayout(const GroupLayout& layout, std::span<const LayoutItem> items) {
    if (const auto* linear = std::get_if<LinearLayout>(&layout)) return Line(*linear).measure(items);
    Size size;
    for (const LayoutItem& item : items) {
        size.width = std::max(size.width, anchoredExtent(kAcross, item));
        size.height = std::max(size.height, anchoredExtent(kDown, item));
    }
    return size;
}

void arrangeLayout(const GroupLayout& layout, std::span<LayoutItem> items, Size group) {
    if (const auto* linear = std::get_if<LinearLayout>(&layout)) {
        const Line line(*linear);
        // Stretching in `placeAcross` changes only the other direction, so this measurement holds
        // for the whole loop.
        double position = line.start(line.measure(items).*line.main.extent, group);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Rect& box = items[i].box;
            box.*line.main.position = position;
            position += box.*line.main.length + line.gapAfter(i, items.size());
            line.placeAcross(box, group);
        }
        return;
    }
    for (LayoutItem& item : items) {
        anchor(kAcross, item, group.width);
        anchor(kDown, item, group.height);
    }
}

CellGrid::CellGrid(const ListLayout& layout, Size cell, int count, Size viewport) : cell_(cell), count_(count) {
    if (const auto* linear = std::get_if<LinearLayout>(&layout)) {
        const Line line(*linear);
        Size room = viewport;
        // A viewport without an extent across the line is taken to be just wide enough for one
        // cell and its padding.
        if (room.*line.cross.extent <= 0) room.*line.cross.extent = cell.*line.cross.extent + line.padding(line.cross);
        content_.*line.main.extent = runLength(count, cell.*line.main.extent, linear->gap) + line.padding(line.main);
        content_.*line.cross.extent = room.*line.cross.extent;

        // Only the first cell is placed; the others follow from `origin_` and `step_`. That needs
        // equal gaps, so `firstGap` and `lastGap` play no part here.
        Rect first{0, 0, cell.width, cell.height};
        first.*line.main.position = line.start(content_.*line.main.extent, room);
        line.placeAcross(first, room);
        origin_ = {first.x, first.y};
        cell_ = {first.width, first.height};
        step_ = {cell_.width + linear->gap, cell_.height + linear->gap};
        isSingleRow_ = line.isRow;
        // With as many columns as cells, `cell` puts every index in row 0. At least 1 keeps its
        // division valid for an empty list.
        columns_ = isSingleRow_ ? std::max(1, count) : 1;
        return;
    }

    const auto& tiled = std::get<TiledRowsLayout>(layout);
    const double sides = tiled.padding.left + tiled.padding.right;
    const double width = viewport.width > 0 ? viewport.width : cell.width + sides;
    step_ = {cell.width + tiled.horizontalGap, cell.height + tiled.verticalGap};
    // The last column needs no gap after it, so one is added to the room. A width of 320 with
    // sides of 20, cells of 70 and gaps of 10 gives 310 / 80, so 3 columns, and 70 to spare. The
    // check keeps a tiny or zero step out of the division.
    if (step_.x >= 1) columns_ = std::max(1, static_cast<int>((width - sides + tiled.horizontalGap) / step_.x));
    const double spare = width - sides - runLength(columns_, cell.width, tiled.horizontalGap);
    origin_ = {tiled.padding.left + std::max(0.0, spare) * alignmentOf(tiled.horizontalAlign).share, tiled.padding.top};
    // Rounds up: 7 cells in 3 columns take 3 lines, and no cells take none.
    const int lines = (count + columns_ - 1) / columns_;
    content_ = {width, runLength(lines, cell.height, tiled.verticalGap) + tiled.padding.top + tiled.padding.bottom};
}

Rect CellGrid::cell(int index) const {
    // The division is between whole numbers and happens before the multiplication: index 7 in 3
    // columns is column 1 of row 2.
    return {origin_.x + index % columns_ * step_.x, origin_.y + index / columns_ * step_.y, cell_.width, cell_.height};
}

CellGrid::Range CellGrid::cellsIn(const Rect& area) const {
    const double from = isSingleRow_ ? area.x - origin_.x : area.y - origin_.y;
    const double to = from + (isSingleRow_ ? area.width : area.height);
    const double step = std::max(1.0, isSingleRow_ ? step_.x : step_.y);
    const auto firstOf = [this](double line) {
        // Clamped while still a double, so an area far outside the list cannot overflow the int.
        return static_cast<int>(std::clamp<double>(line * (isSingleRow_ ? 1 : columns_), 0, count_));
    };
    return {firstOf(std::floor(from / step)), firstOf(std::ceil(to / step))};
}

}  // namespace platform
