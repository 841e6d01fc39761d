#pragma once

#include <hb.h>

#include <array>
#include <string>

#include "Image.h"
#include "Picture.h"

namespace pack {

/// The installed fonts that the pack is drawn with. Safe to use from several threads.
class Typefaces {
public:
    Typefaces();

    /// The file of the font with Latin and CJK letters, which also stands in for letters that a face lacks.
    static std::string deviceFontPath();

    /// Adds the outlines of one line to the path, from the origin along the baseline, and returns its width.
    /// Without a context it only measures.
    double trace(cairo_t* context, const std::string& line, Face face, double size) const;
    /// The size of the words with their edge.
    Box measure(const std::string& words, const Lettering& lettering) const;
    /// The colour picture of a glyph, cut to what shows.
    Image glyph(const std::string& sign) const;

    static constexpr double kLineSpacing = 1.15;

private:
    using Font = Owned<hb_font_t, hb_font_destroy>;

    std::array<Font, 3> faces_;
    Font device_, colourGlyphs_;
    Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> pen_;
};

}  // namespace pack
