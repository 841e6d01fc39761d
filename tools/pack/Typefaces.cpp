/*
 * Turns text into glyph outlines and widths with HarfBuzz, and hands the outlines to cairo as path
 * segments. trace shapes a line, picks the font, and plays each glyph through the callbacks that
 * the constructor put into pen_. measure runs the same trace without a context, so measured and
 * drawn widths agree. Colour glyphs take another way: they are read from their font as PNG
 * pictures and never become paths.
 */
#include "Typefaces.h"

#include <hb-ot.h>

#include <algorithm>

namespace pack {
namespace {

const std::string kFontFolder = "/usr/share/fonts/";

Owned<hb_font_t, hb_font_destroy> openFont(const std::string& path) {
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file_or_fail(path.c_str()));
    if (!file) throw std::runtime_error("cannot read " + path + "; its package is listed in packages.txt");
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // The face holds a reference to the blob and the font one to the face, so both local owners
    // may let go on return.
    Owned<hb_font_t, hb_font_destroy> font(hb_font_create(face.get()));
    hb_font_make_immutable(font.get());
    return font;
}

struct ShapedGlyph {
    hb_codepoint_t id;
    double advance;
};

std::vector<ShapedGlyph> shape(hb_font_t* font, const std::string& text) {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    const hb_feature_t liningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font, buffer.get(), &liningFigures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    // After shaping, codepoint holds a glyph index of this font, no longer a character. No scale
    // was set on the font, so advances are in font units.
    for (unsigned i = 0; i < count; ++i) glyphs.push_back({infos[i].codepoint, 1.0 * positions[i].x_advance});
    return glyphs;
}

void moveTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
    cairo_move_to(static_cast<cairo_t*>(context), x, y);
}

void lineTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x, float y, void*) {
    cairo_line_to(static_cast<cairo_t*>(context), x, y);
}

void curveTo(hb_draw_funcs_t*, void* context, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
    cairo_curve_to(static_cast<cairo_t*>(context), x1, y1, x2, y2, x, y);
}

void closePath(hb_draw_funcs_t*, void* context, hb_draw_state_t*, void*) {
    cairo_close_path(static_cast<cairo_t*>(context));
}

}  // namespace

// trace picks from faces_ by the numeric value of Face, so the order here must follow that of its
// enumerators.
Typefaces::Typefaces()
    : faces_{openFont(kFontFolder + "truetype/vollkorn/Vollkorn-ExtraBold.ttf"),
             openFont(kFontFolder + "opentype/cabin/Cabin-Bold.otf"),
             openFont(kFontFolder + "opentype/cabin/Cabin-SemiBold.otf")},
      device_(openFont(deviceFontPath())),
      colourGlyphs_(openFont(kFontFolder + "truetype/noto/NotoColorEmoji.ttf")),
      pen_(hb_draw_funcs_create()) {
    hb_draw_funcs_set_move_to_func(pen_.get(), moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen_.get(), lineTo, nullptr, nullptr);
    // HarfBuzz raises quadratic curves to cubic ones when no quadratic callback is set, so
    // TrueType outlines arrive here too.
    hb_draw_funcs_set_cubic_to_func(pen_.get(), curveTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen_.get(), closePath, nullptr, nullptr);
}

std::string Typefaces::deviceFontPath() {
    return kFontFolder + "truetype/wqy/wqy-microhei.ttc";
}

double Typefaces::trace(cairo_t* context, const std::string& line, Face face, double size) const {
    hb_font_t* font = faces_[static_cast<size_t>(face)].get();
    std::vector<ShapedGlyph> glyphs = shape(font, line);
    // Glyph 0 stands for a missing letter. A single one moves the whole line to the device font,
    // whose glyph indices differ, so the line has to be shaped again.
    if (std::ranges::count(glyphs, 0u, &ShapedGlyph::id) > 0) {
        font = device_.get();
        glyphs = shape(font, line);
    }
    // At size 20 with 1000 units per em the scale is 0.02, and an advance of 600 units moves x by
    // 12.
    const double scale = size / hb_face_get_upem(hb_font_get_face(font));
    double x = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        if (context) {
            cairo_save(context);
            cairo_translate(context, x, 0);
            // Font outlines have y pointing up and cairo has it pointing down, hence the minus.
            // The restore undoes only the transformation: points already added to the path stay
            // where they are.
            cairo_scale(context, scale, -scale);
            hb_font_get_glyph_shape(font, glyph.id, pen_.get(), context);
            cairo_restore(context);
        }
        x += glyph.advance * scale;
    }
    return x;
}

Box Typefaces::measure(const std::string& words, const Lettering& lettering) const {
    Box box;
    for (const std::string& line : split(words, '\n')) {
        box.width = std::max(box.width, trace(nullptr, line, lettering.face, lettering.size));
        box.height += lettering.size * kLineSpacing;
    }
    // Two lines at size 20 with a stroke of 3 give a height of 2 * 23 + 6 + 2 = 54. The width
    // comes from the widest line.
    return {0, 0, box.width + 2 * lettering.stroke + 2, box.height + 2 * lettering.stroke + 2};
}

Image Typefaces::glyph(const std::string& sign) const {
    const std::vector<ShapedGlyph> glyphs = shape(colourGlyphs_.get(), sign);
    // Only the first glyph of the sign is used. A glyph without a picture yields an empty blob,
    // which the size check below turns into a fault.
    const Owned<hb_blob_t, hb_blob_destroy> png(
        hb_ot_color_glyph_reference_png(colourGlyphs_.get(), glyphs.empty() ? 0 : glyphs[0].id));
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(png.get(), &size);
    if (size == 0) throw Fault("there is no colour glyph for '" + sign + "'");
    return Image::fromPng({bytes, size}).trimmed();
}

}  // namespace pack
