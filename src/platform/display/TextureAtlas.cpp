/*
 * Builds named textures from an XML list of regions that all share one picture's page. The
 * constructor parses the text and passes each element through readRegion, which throws for a
 * region that does not fit, so no half-read atlas comes to exist. Lookups then search an ordered
 * map by whole name or by prefix, and prefix results go through sortByName.
 */
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/display/TexturePage.h"

namespace platform {
namespace {

[[noreturn]] void broken(const std::string& reason) {
    throw std::runtime_error("broken atlas descriptor: " + reason);
}

Rect readRect(const pugi::xml_node& node, const char* x, const char* y, const char* width, const char* height) {
    const auto number = [&](const char* name) {
        const double value = node.attribute(name).as_double();
        // Written as a negated comparison so that NaN, for which every ordering test is false, is
        // rejected too.
        if (!(std::abs(value) <= Bitmap::kMaxSide)) broken(std::string(name) + " is out of range");
        return value;
    };
    return {number(x), number(y), number(width), number(height)};
}

TexturePtr readRegion(const pugi::xml_node& node, const std::shared_ptr<TexturePage>& page) {
    const std::string name = node.attribute("name").as_string();
    const Rect region = readRect(node, "x", "y", "width", "height");
    if (std::min({region.x, region.y, region.width, region.height}) < 0 || region.right() > page->width() ||
        region.bottom() > page->height()) {
        broken('"' + name + "\" lies outside the picture");
    }
    const Rect frame = readRect(node, "frameX", "frameY", "frameWidth", "frameHeight");
    // Absent frame attributes read as 0, which gives an empty rectangle and so a texture without a
    // frame.
    auto texture = std::make_shared<Texture>(page, region, frame.isEmpty() ? std::nullopt : std::optional(frame),
                                             node.attribute("rotated").as_bool());
    texture->setName(name);
    return texture;
}

}  // namespace

TextureAtlas::TextureAtlas(TexturePtr picture, std::string_view xml) : picture_(std::move(picture)) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) broken(parsed.description());
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) broken("no TextureAtlas element");
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        const TexturePtr region = readRegion(node, picture_->page());
        // A repeated name replaces the earlier region, so the last one in the document wins.
        regions_[region->name()] = region;
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    // Names that share a prefix lie next to each other in the map, so the walk can stop at the
    // first mismatch. An empty prefix matches every name.
    for (auto at = regions_.lower_bound(prefix); at != regions_.end() && at->first.starts_with(prefix); ++at) {
        textures.push_back(at->second);
    }
    // The map orders by bytes, with "B" before "a", so the result has to be sorted again without
    // case.
    sortByName(textures);
    return textures;
}

void sortByName(std::vector<TexturePtr>& textures) {
    std::stable_sort(textures.begin(), textures.end(), [](const TexturePtr& first, const TexturePtr& second) {
        return std::lexicographical_compare(
            first->name().begin(), first->name().end(), second->name().begin(), second->name().end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) < std::tolower(b); });
    });
}

}  // namespace platform
