/*
 * Draws a picture by walking its tree of layers with cairo. A layer goes straight onto the current
 * canvas if it can, and otherwise onto a canvas of its own that is then blended in as a whole.
 * `drawLayer` makes that choice and `drawContent` draws either way, calling `drawLayer` again for
 * the children of a stack. Each layer is drawn with the origin moved to the corner of its box, so
 * the drawing functions need only the box's size.
 */
#include "Painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Enlarge.h"
#include "Filters.h"
#include "Typefaces.h"

namespace pack {
namespace {

/// In the order of `Blend`.
constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_ADD,     CAIRO_OPERATOR_SCREEN,
                                           CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_OVERLAY, CAIRO_OPERATOR_ATOP,
                                           CAIRO_OPERATOR_DEST_IN,  CAIRO_OPERATOR_DEST_OUT};

/// Shapes may draw a little outside their box, by this share of it.
constexpr double kOverhang = .15;
constexpr double kCapitalHeight = .68;
/// Words too wide for their box are narrowed down to this before they are made smaller.
constexpr double kNarrowest = .8;
/// A glyph that is simply stretched by more than this looks blurred.
constexpr double kSoftGrowth = 1.4;

// Starts inside out, so that the first point included sets all four sides.
struct Bounds {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    void include(double x, double y) {
        *this = {std::min(left, x), std::min(top, y), std::max(right, x), std::max(bottom, y)};
    }
};

// Apart from saving work, this keeps scales near zero from cairo, which fails on a matrix that it
// cannot invert. Negative scales pass, as they only mirror.
bool isInvisible(const Layer& layer) {
    return layer.alpha <= 0 || layer.box.width < .01 || layer.box.height < .01 || std::abs(layer.scaleX) < .001 ||
           std::abs(layer.scaleY) < .001;
}

/// Moves the origin to the corner of the layer's box.
void enterBox(cairo_t* context, const Layer& layer) {
    // Turning and scaling happen about the middle of the box. A box 100 wide at x 10 with a scale
    // of .5 therefore runs from 35 to 85, not from 10 to 60.
    cairo_translate(context, layer.box.x + layer.box.width / 2, layer.box.y + layer.box.height / 2);
    cairo_rotate(context, layer.degrees * std::numbers::pi / 180);
    cairo_scale(context, layer.scaleX, layer.scaleY);
    cairo_translate(context, -layer.box.width / 2, -layer.box.height / 2);
}

/// Grows `bounds` by the pixels that the layer may touch, given a context that is inside its box.
void addBounds(cairo_t* context, const Layer& layer, Bounds& bounds) {
    const double margin = reach(layer.effects);
    for (const double across : {-kOverhang, 1 + kOverhang}) {
        for (const double down : {-kOverhang, 1 + kOverhang}) {
            // All four corners are needed because the box may be turned. A box of 100 by 40 is
            // taken from -15 to 115 across and from -6 to 46 down. The margin is added after the
            // conversion, as effects are measured in pixels of the canvas.
            double x = across * layer.box.width, y = down * layer.box.height;
            cairo_user_to_device(context, &x, &y);
            bounds.include(x - margin, y - margin);
            bounds.include(x + margin, y + margin);
        }
    }
    // Children may lie outside their parent's box, so each adds its own bounds.
    for (const Layer& child : layer.children) {
        if (isInvisible(child)) continue;
        cairo_save(context);
        enterBox(context, child);
        addBounds(context, child, bounds);
        cairo_restore(context);
    }
}

/// Whether a child works on its earlier siblings, and so must not reach what lies under the stack.
bool needsOwnCanvas(const Layer& stack) {
    // An erasing child, for instance, would otherwise cut a hole through everything drawn below
    // the stack.
    return std::ranges::any_of(stack.children, [](const Layer& child) {
        return child.blend == Blend::Atop || child.blend == Blend::Mask || child.blend == Blend::Erase;
    });
}

void drawShape(cairo_t* context, const Layer& layer) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(layer.content.data()), layer.content.size(), &error));
    const RsvgRectangle viewport{0, 0, layer.box.width, layer.box.height};
    if (document && rsvg_handle_render_document(document.get(), context, &viewport, &error)) return;
    // Either call above may have set the error. It is freed on leaving, after its message has been
    // copied into the text of the fault.
    const Owned<GError, g_error_free> owner(error);
    throw Fault(std::string("a shape cannot be drawn: ") + (error ? error->message : "bad SVG"));
}

void drawGlyph(cairo_t* context, const Image& glyph, const Box& box) {
    const double growth = std::min(box.width / glyph.width(), box.height / glyph.height());
    const Box place{0, 0, box.width, box.height};
    // A growth of 2.3 passes 3 to `enlarged`, and `drawFitted` then brings the result to its exact
    // size.
    drawFitted(context, growth > kSoftGrowth ? enlarged(glyph, static_cast<int>(std::ceil(growth))) : glyph, place);
}

/// Edges and fills the path of one line, whose baseline is at the origin.
void inkLine(cairo_t* context, const Lettering& lettering) {
    // The fill covers the inner half of the stroke, so `stroke` is the width seen outside the
    // letters. The path must be preserved for that fill.
    setColour(context, lettering.edge);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(context, 2 * lettering.stroke);
    cairo_stroke_preserve(context);

    // The sheen runs from the top of the capitals to just below the baseline: for size 50, from y
    // -34 to 5. The plain colour sits at .6 of the way, lighter above and darker below.
    const Owned<cairo_pattern_t, cairo_pattern_destroy> sheen(
        cairo_pattern_create_linear(0, -kCapitalHeight * lettering.size, 0, .1 * lettering.size));
    const Colour& base = lettering.colour;
    for (const auto& [place, c] :
         {std::pair(0., base.light(.85)), {.45, base.light(.3)}, {.6, base}, {1., base.dark(.15)}}) {
        cairo_pattern_add_color_stop_rgba(sheen.get(), place, c.r, c.g, c.b, c.a);
    }
    cairo_set_source(context, sheen.get());
    cairo_fill(context);
}

}  // namespace

Image Painter::paint(const Picture& picture) const {
    Image image(picture.width, picture.height);
    const Context context = image.context();
    // The root skips `drawLayer`, so its own position, turn, alpha, blend and effects are not
    // applied.
    at(picture.place, [&] { drawContent(context.get(), picture.root); });
    return image;
}

void Painter::drawLayer(cairo_t* context, const Layer& layer) const {
    if (isInvisible(layer)) return;
    cairo_save(context);
    enterBox(context, layer);
    // A translucent stack must fade as one, or its overlapping children would show through each
    // other. Effects likewise need the finished drawing.
    if (layer.alpha < 1 || layer.blend != Blend::Over || layer.effects.any() || needsOwnCanvas(layer)) {
        drawApart(context, layer);
    } else {
        drawContent(context, layer);
    }
    // Also undoes the matrix, operator and source that `drawApart` leaves set.
    cairo_restore(context);
}

void Painter::drawApart(cairo_t* context, const Layer& layer) const {
    Bounds bounds;
    addBounds(context, layer, bounds);
    cairo_surface_t* target = cairo_get_target(context);
    const double margin = reach(layer.effects);
    // The canvas is cut to the target plus the reach of the effects, since something just outside
    // can still cast an effect inside. With a target 200 wide and a margin of 8, it spans -8 to
    // 208 at most.
    const double left = std::floor(std::max(bounds.left, -margin));
    const double top = std::floor(std::max(bounds.top, -margin));
    const double right = std::min(bounds.right, cairo_image_surface_get_width(target) + margin);
    const double bottom = std::min(bounds.bottom, cairo_image_surface_get_height(target) + margin);
    // Nothing of the layer or its effects would land on the target.
    if (right <= left || bottom <= top) return;

    Image canvas(static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(bottom - top)));
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // The shift is in whole pixels, so the drawing keeps its position on the pixel grid and is not
    // blurred when it is put back.
    matrix.x0 -= left;
    matrix.y0 -= top;
    {
        // The block closes this context before the effects change the pixels.
        const Context inner = canvas.context();
        cairo_set_matrix(inner.get(), &matrix);
        drawContent(inner.get(), layer);
    }
    applyEffects(canvas, layer.effects);

    // The canvas is already in the target's pixels, so the layer's turn and scale must not apply
    // twice.
    cairo_identity_matrix(context);
    cairo_set_operator(context, kOperators[static_cast<size_t>(layer.blend)]);
    cairo_set_source_surface(context, canvas.surface().get(), left, top);
    // The paint covers the whole target, and the source is clear outside the canvas. A mask
    // therefore also wipes what lies beyond its own bounds.
    cairo_paint_with_alpha(context, layer.alpha);
}

void Painter::drawContent(cairo_t* context, const Layer& layer) const {
    switch (layer.kind) {
        case Layer::Kind::Shape: return drawShape(context, layer);
        case Layer::Kind::Text: return drawText(context, layer);
        case Layer::Kind::Glyph: return drawGlyph(context, typefaces_.glyph(layer.content), layer.box);
        case Layer::Kind::Stack:
            // Later children lie on top, and the blends that work on siblings see only those
            // before them.
            for (const Layer& child : layer.children) drawLayer(context, child);
    }
}

void Painter::drawText(cairo_t* context, const Layer& layer) const {
    const Lettering& lettering = layer.lettering;
    const Box natural = typefaces_.measure(layer.content, lettering);
    const double fit = std::min(1.0, layer.box.width / natural.width);
    // Width is given up first. Words at .9 of their natural width keep their full height, but at
    // .6 the height drops to .75, so that the letters are never narrower than .8 of their height.
    const double scaleY = std::min({1.0, fit / kNarrowest, layer.box.height / (natural.height - lettering.size * .3)});
    // If height is the tighter limit, the width shrinks with it and the letters keep their shape.
    const double scaleX = std::min(fit, scaleY);
    const std::vector<std::string> lines = split(layer.content, '\n');
    const double spacing = lettering.size * Typefaces::kLineSpacing;
    // Centres the capitals on the middle of the box: one line of size 50 has its baseline 17 below
    // it. Each further line raises the first by half a line's spacing.
    double baseline = (kCapitalHeight * lettering.size - spacing * static_cast<double>(lines.size() - 1)) / 2;
    for (const std::string& line : lines) {
        const double inset = lettering.stroke + 1;
        // Without a context, `trace` serves only to measure. The inset leaves room for the edge
        // and a pixel on both sides.
        const double width = (typefaces_.trace(nullptr, line, lettering.face, lettering.size) + 2 * inset) * scaleX;
        cairo_save(context);
        // The alignment is a share of the spare width: 0 is left, .5 centred and 1 right.
        cairo_translate(context, (layer.box.width - width) * lettering.align, layer.box.height / 2);
        cairo_scale(context, scaleX, scaleY);
        cairo_translate(context, inset, baseline);
        typefaces_.trace(context, line, lettering.face, lettering.size);
        // The fill in here also clears the path, so the next line starts with an empty one.
        inkLine(context, lettering);
        cairo_restore(context);
        baseline += spacing;
    }
}

void setColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgba(context, colour.r, colour.g, colour.b, colour.a);
}

void drawFitted(cairo_t* context, const Image& image, const Box& box) {
    // The smaller ratio keeps the proportions, and the spare room is split evenly: a picture of 50
    // by 100 in a box of 100 by 100 starts 25 in.
    const double scale = std::min(box.width / image.width(), box.height / image.height());
    cairo_save(context);
    cairo_translate(context, box.x + (box.width - image.width() * scale) / 2,
                    box.y + (box.height - image.height() * scale) / 2);
    cairo_scale(context, scale, scale);
    // Cairo ties a source to the matrix in force when it is set, so this must follow the scaling.
    // The filter belongs to that source and so can only be set after it.
    cairo_set_source_surface(context, image.surface().get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), scale > 1 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
    cairo_paint(context);
    cairo_restore(context);
}

}  // namespace pack
