/*
 * Turns an XML font descriptor into tables of characters and kerning pairs. The constructor does
 * all the parsing and checking, and later calls only look things up. Each glyph is a region of the
 * one picture, placed relative to the baseline.
 */
#include "platform/text/BitmapFont.h"

#include <fmt/format.h>

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/display/Bitmap.h"

namespace platform {
namespace {

// The node points into `document`, which must outlive it. Without a "font" element it is a null
// node, whose attributes read as empty or 0.
pugi::xml_node parseFont(pugi::xml_document& document, std::string_view xml) {
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(fmt::format("broken font descriptor: {}", result.description()));
    return document.child("font");
}

// A missing attribute counts as 0.
double pixels(pugi::xml_node node, const char* name) {
    const int value = node.attribute(name).as_int();
    if (value < -Bitmap::kMaxSide || value > Bitmap::kMaxSide) {
        throw std::runtime_error(fmt::format("the font's \"{}\" of {} is out of range", name, value));
    }
    return value;
}

Glyph readGlyph(pugi::xml_node node, const Texture& picture, double baseline) {
    const Rect region{pixels(node, "x"), pixels(node, "y"), pixels(node, "width"), pixels(node, "height")};
    // Blanks such as a space may have no region; they get an empty glyph but keep their advance.
    if (region.width <= 0 || region.height <= 0) return {};
    if (region.x < 0 || region.y < 0 || region.x + region.width > picture.width() ||
        region.y + region.height > picture.height()) {
        throw std::runtime_error(fmt::format("glyph {} lies outside the font's picture", node.attribute("id").value()));
    }
    // The descriptor measures `yoffset` from the top of the line. With a baseline of 26, an offset
    // of 5 becomes -21, above the baseline.
    return {picture.subTexture(region),
            {pixels(node, "xoffset"), pixels(node, "yoffset") - baseline, region.width, region.height}};
}

}  // namespace

BitmapFont::BitmapFont(const TexturePtr& picture, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_node font = parseFont(document, xml);
    size_ = std::abs(pixels(font.child("info"), "size"));  // some font tools write it negative
    lineHeight_ = pixels(font.child("common"), "lineHeight");
    baseline_ = pixels(font.child("common"), "base");
    // Also catches descriptors that lack these elements, since their values read as 0.
    if (size_ <= 0 || lineHeight_ <= 0) throw std::runtime_error("the font descriptor gives no size or line height");

    for (const pugi::xml_node node : font.child("chars").children("char")) {
        // Needs `baseline_` set above. A repeated id replaces the earlier entry.
        characters_[node.attribute("id").as_uint()] = {readGlyph(node, *picture, baseline_), pixels(node, "xadvance")};
    }
    for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
        kernings_[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] = pixels(node, "amount");
    }
}

std::string BitmapFont::pictureFile(std::string_view xml) {
    pugi::xml_document document;
    return parseFont(document, xml).child("pages").child("page").attribute("file").value();
}

// The pointer stays valid while the font lives, as the table is filled only in the constructor.
const BitmapFont::Character* BitmapFont::character(char32_t code) const {
    const auto found = characters_.find(code);
    return found == characters_.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    // The order of the pair counts: "AV" and "VA" are separate entries.
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

}  // namespace platform
