/*
 * Turns outlined letters into a bitmap font, and style lines into CSS. The constructor measures
 * each character once, and the descriptor and the page both work from that one list, so the same
 * index means the same letter, region and picture. Measuring and drawing share `trace`, which
 * keeps the ink boxes true to what is drawn. The style sheet is independent of the fonts'
 * measurements and names the two font faces directly.
 */
#include "Fonts.h"

#include <fmt/core.h>
#include <glib.h>

#include <cmath>
#include <map>

#include "Expression.h"
#include "Painter.h"
#include "Rules.h"
#include "Typefaces.h"

namespace pack {
namespace {

/// Close to the sizes that the styles use: letters scaled down by much more than a third turn ragged.
constexpr int kSize = 26;
constexpr int kLineHeight = 31;
// Ink boxes are measured from a baseline at y 0, and this moves them to the top of the line: ink
// that starts at -20 gets a yoffset of 4.
constexpr int kBaseline = 24;
/// The screens' boxes are tight, so the letters are a little narrower than designed.
constexpr double kNarrowing = .95;
constexpr Colour kEdgeColour{.06, .04, .1, .8};

// The map drops repeated characters and hands them on in ascending order of code.
std::map<char32_t, std::string> charactersOf(const std::string& sample) {
    std::map<char32_t, std::string> characters;
    for (char c = ' '; c <= '~'; ++c) characters[c] = std::string(1, c);
    // The walk below steps by lead bytes and would run astray on malformed text, so this check
    // comes first.
    if (!g_utf8_validate(sample.c_str(), -1, nullptr)) throw std::runtime_error("a text is not UTF-8");
    for (const char* c = sample.c_str(); *c; c = g_utf8_next_char(c)) {
        // What is not above '~' is either in the map already or a control character such as a line
        // break, which gets no letter.
        if (g_utf8_get_char(c) > '~') characters[g_utf8_get_char(c)] = std::string(c, g_utf8_next_char(c) - c);
    }
    return characters;
}

// Options may follow the colour in any order. A first part of 7 gives the rules g_font7_l,
// g_font7_c and g_font7_r, which differ only in alignment.
std::string styleRules(const std::vector<std::string>& parts, const Scope& palette) {
    if (parts.size() < 3) throw Fault("expected 'NUMBER SIZE COLOUR [bold] [number]'");
    std::string font = "font_fzcy", extra;
    for (auto option = parts.begin() + 3; option != parts.end(); ++option) {
        if (*option == "bold") {
            extra = " bold: true;";
        } else if (*option == "number") {
            font = "font_number";
        } else {
            throw Fault("unknown option '" + *option + "'");
        }
    }
    std::string rules;
    for (const std::string_view align : {"left", "center", "right"}) {
        // The colour's text loses its first character and keeps the next six, so nothing after
        // those digits reaches the CSS.
        rules += fmt::format("g_font{}_{} {{ font: {}; size: {}; color: 0x{}; align: {};{} }}\n", parts[0], align[0],
                             font, toNumber(parts[1]), palette.colour(parts[2]).text().substr(1, 6), align, extra);
    }
    return rules;
}

}  // namespace

BitmapFont::BitmapFont(std::string name, Face face, double edge, const std::string& sample, const Typefaces& typefaces)
    : name_(std::move(name)), face_(face), edge_(edge), typefaces_(typefaces) {
    // Only a context is wanted here. Path extents take no account of the surface's size, so one
    // pixel is enough.
    Image scratch(1, 1);
    const Context context = scratch.context();
    for (const auto& [code, text] : charactersOf(sample)) {
        // Without this the extents would also cover the letters traced before.
        cairo_new_path(context.get());
        const double advance = trace(context.get(), text);
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_path_extents(context.get(), &left, &top, &right, &bottom);
        // The box gets room for the edge and one more pixel, and its corner falls on whole pixels.
        // With an edge of 2, ink from .4 to 12.3 gives left -3 and width 19. A space has no ink,
        // but its zero extents still give a box of 6 by 6.
        left = std::floor(left - edge_ - 1);
        top = std::floor(top - edge_ - 1);
        const Box ink{left, top, std::ceil(right + edge_ + 1 - left), std::ceil(bottom + edge_ + 1 - top)};
        // Only a third of the edge widens the advance, so the edges of neighbouring letters may
        // overlap. An advance of 11.4 with an edge of 2 becomes 12.
        letters_.push_back({code, text, ink, std::round(advance + edge_ / 3)});
    }
}

double BitmapFont::trace(cairo_t* context, const std::string& text) const {
    cairo_save(context);
    // The path outlives the restore, since cairo saves the matrix but not the path. The advance is
    // returned unscaled and has to be narrowed separately.
    cairo_scale(context, kNarrowing, 1);
    const double advance = typefaces_.trace(context, text, face_, kSize);
    cairo_restore(context);
    return advance * kNarrowing;
}

// The descriptor and the page each call this, so equal sizes in equal order must give equal
// places, or the coordinates would miss the letters.
Atlas BitmapFont::layout() const {
    std::vector<Atlas::Region> regions;
    for (const Letter& letter : letters_) {
        regions.push_back({static_cast<int>(letter.ink.width), static_cast<int>(letter.ink.height)});
    }
    return Atlas(regions);
}

std::string BitmapFont::descriptor() const {
    const Atlas atlas = layout();
    std::string xml = fmt::format(
        "<font>\n  <info face=\"{}\" size=\"{}\" smooth=\"1\"/>\n"
        "  <common lineHeight=\"{}\" base=\"{}\" scaleW=\"{}\" scaleH=\"{}\" pages=\"1\"/>\n"
        "  <pages><page id=\"0\" file=\"{}\"/></pages>\n  <chars count=\"{}\">\n",
        name_, kSize, kLineHeight, kBaseline, atlas.width(), atlas.height(), pageName(), letters_.size());
    for (size_t i = 0; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        const Atlas::Region& region = atlas.regions()[i];
        xml += fmt::format(
            "    <char id=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xoffset=\"{}\" yoffset=\"{}\" "
            "xadvance=\"{}\" page=\"0\"/>\n",
            static_cast<unsigned>(letter.code), region.x, region.y, region.width, region.height,
            formatNumber(letter.ink.x), formatNumber(letter.ink.y + kBaseline), letter.advance);
    }
    return xml + "  </chars>\n</font>\n";
}

Image BitmapFont::page() const {
    std::vector<Image> images;
    for (const Letter& letter : letters_) {
        const Context context =
            images.emplace_back(static_cast<int>(letter.ink.width), static_cast<int>(letter.ink.height)).context();
        // Brings the corner of the ink box to pixel 0,0. The descriptor's offsets put the same
        // shift back when the letter is shown.
        cairo_translate(context.get(), -letter.ink.x, -letter.ink.y);
        trace(context.get(), letter.text);
        setColour(context.get(), kEdgeColour);
        cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the outline, so twice the edge leaves the full edge outside.
        // The white fill then covers the inner half, which is why the stroke must come first and
        // preserve the path.
        cairo_set_line_width(context.get(), 2 * edge_);
        cairo_stroke_preserve(context.get());
        setColour(context.get(), {1, 1, 1});
        cairo_fill(context.get());
    }
    return layout().assemble(images);
}

std::string styleSheet(const std::vector<SourceFile>& files, const Scope& palette) {
    std::string css;
    std::map<std::string, Place> defined;
    for (const SourceFile& file : files) {
        for (const Line& line : file.lines()) {
            forEachTurn(line, palette, nullptr, [&](const Turn& turn) {
                const std::vector<std::string> parts = words(interpolate(turn.text, turn.scope));
                // This also checks that there are enough parts, so it has to come before
                // `parts[0]` is used as the key.
                css += styleRules(parts, palette);
                // A taken name keeps its first place, which the fault then reports.
                const auto [earlier, isNew] = defined.try_emplace(parts[0], line.place);
                if (!isNew) throw Fault("style " + parts[0] + " is already defined at " + earlier->second.text());
            });
        }
    }
    return css;
}

}  // namespace pack
