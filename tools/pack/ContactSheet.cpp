/*
 * Lays pictures out from left to right in rows and paints them with their names beneath. A first
 * pass measures and places the cells, which fixes the sheet's size; a second paints into them, so
 * pictures and images must match index by index.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Painter.h"
#include "Typefaces.h"

namespace pack {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kWidestAmongOthers = 785;
constexpr double kGap = 10;
constexpr double kCaptionSize = 12;
constexpr Colour kPaper{.25, .26, .33};
constexpr Colour kCaptionColour{.8, .82, .88};

}  // namespace

Image contactSheet(const std::vector<const Picture*>& pictures, const std::vector<Image>& images,
                   const Typefaces& typefaces) {
    std::vector<Box> cells;
    double x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Picture* picture : pictures) {
        // Two cells of the widest size share a row: 10 + 785 + 10 + 785 = 1590, within 1600.
        const double scale = pictures.size() == 1 ? 1 : std::min(1.0, kWidestAmongOthers / picture->width);
        const double caption = typefaces.trace(nullptr, picture->name, Face::Body, kCaptionSize);
        const double width = std::ceil(std::max(picture->width * scale, caption));
        // The first test keeps a cell wider than the sheet from starting a new row when it already
        // begins one.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({x, y, picture->width * scale, picture->height * scale});
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, std::ceil(y + cells.back().height + kCaptionSize + kGap));
    }

    Image sheet(static_cast<int>(right), static_cast<int>(bottom));
    const Context context = sheet.context();
    setColour(context.get(), kPaper);
    cairo_paint(context.get());
    setColour(context.get(), kCaptionColour);
    for (size_t i = 0; i < cells.size(); ++i) {
        drawFitted(context.get(), images[i], cells[i]);
        cairo_translate(context.get(), cells[i].x, cells[i].y + cells[i].height + kCaptionSize);
        typefaces.trace(context.get(), pictures[i]->name, Face::Body, kCaptionSize);
        cairo_fill(context.get());
        // Undoes the translation, since cells hold sheet coordinates.
        cairo_identity_matrix(context.get());
    }
    return sheet;
}

}  // namespace pack
