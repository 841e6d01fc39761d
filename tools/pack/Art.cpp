/*
 * Turns the lines of the art files into a palette, a set of templates and albums of composed
 * pictures. The constructor goes over the files twice: it first takes out the definitions, so that
 * a picture may use a colour or template from a later line or another file. The remaining lines
 * are then expanded into turns, which open albums or add pictures to the one opened last. Both
 * passes depend on that order, since a `Composer` works from the finished palette and templates.
 */
#include "Art.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "Expression.h"

namespace pack {
namespace {

std::string firstWord(std::string_view text) {
    // Without a space `find` gives npos, and the whole text is the word.
    return std::string(text.substr(0, text.find(' ')));
}

/// The words before the first colon, and the text after it.
std::pair<std::vector<std::string>, std::string_view> headAndBody(std::string_view text) {
    // The body is returned as a view into `text` and lives no longer than that; `defineTemplate`
    // copies it for this reason.
    const size_t colon = findOutside(text, ':');
    if (colon == text.npos) throw Fault("expected ':' before the layers");
    return {words(text.substr(0, colon)), text.substr(colon + 1)};
}

/// Puts the number where the name has its run of `#`, or after the name.
std::string frameName(std::string name, int number) {
    // `walk` with number 3 becomes `walk##` and then `walk03`. The width is a minimum, so `a#`
    // with number 12 gives `a12`.
    if (name.find('#') == name.npos) name += "##";
    const size_t first = name.find('#');
    const size_t digits = name.rfind('#') - first + 1;
    return name.replace(first, digits, fmt::format("{:0{}}", number, digits));
}

}  // namespace

Art::Art(const std::vector<SourceFile>& files, const Tables& tables, const Typefaces& typefaces)
    : typefaces_(typefaces) {
    std::vector<std::vector<Line>> drawings;
    for (const SourceFile& file : files) {
        std::vector<Line>& lines = drawings.emplace_back();
        for (const Line& line : file.lines()) {
            if (!at(line.place, [&] { return readDefinition(line); })) lines.push_back(line);
        }
    }
    for (const std::vector<Line>& lines : drawings) {
        // Reset for each file, so that a file can't add to an album which the one before it left
        // open.
        Album* album = nullptr;
        for (const Line& line : lines) {
            forEachTurn(line, palette_, &tables, [&](const Turn& turn) {
                // "atlas PATH" opens an album for the lines after it; a picture may also follow on the same line.
                const std::string keyword = firstWord(turn.text);
                std::string_view rest = turn.text;
                if (keyword == "atlas" || keyword == "pictures") {
                    rest = trim(rest.substr(keyword.size()));
                    const std::string_view path = rest.substr(0, findOutside(rest, ' '));
                    album = &openAlbum(keyword, interpolate(path, turn.scope));
                    // Cut by the length of the path as written, not as interpolated. After `atlas
                    // ui star 40x40: ...` the path is `ui` and the rest starts at `star`.
                    rest = trim(rest.substr(path.size()));
                }
                if (!album) throw Fault("name an 'atlas' or a folder of 'pictures' first");
                if (!rest.empty()) addPictures(*album, {rest, turn.scope, turn.isTableRow}, line.place);
            });
        }
    }
}

// Returns true when the line was a definition and is used up; the others are kept for the second
// pass.
bool Art::readDefinition(const Line& line) {
    const std::string keyword = firstWord(line.text);
    if (keyword == "shape" || keyword == "stack") {
        defineTemplate(line, keyword == "shape");
        return true;
    }
    if (keyword != "colour") return false;
    const std::vector<std::string> parts = words(line.text);
    if (parts.size() != 3) throw Fault("expected 'colour NAME #rrggbb'");
    if (palette_.find(parts[1])) throw Fault("the palette already has '" + parts[1] + "'");
    // Stored in one normal form, so `#F80` is kept as `#ff8800`, and a malformed colour fails here
    // instead of at its first use.
    palette_.set(parts[1], Colour::parse(parts[2]).text());
    return true;
}

void Art::defineTemplate(const Line& line, bool isShape) {
    const auto [head, body] = headAndBody(line.text);
    if (head.size() < 2) throw Fault("the template has no name");
    Template result{line.place, isShape, "", {}, std::string(body)};
    for (auto word = head.begin() + 2; word != head.end(); ++word) {
        // Only a shape can have a size of its own: in `shape star 64x64 c=gold:` the third word is
        // the size and `c` a parameter. The cast is needed because `isdigit` is undefined for
        // negative characters.
        if (isShape && std::isdigit(static_cast<unsigned char>(word->front()))) {
            result.ownSize = *word;
        } else {
            result.parameters.push_back(readSetting(*word));
        }
    }
    // `try_emplace` leaves an existing entry alone, so the fault can still name the earlier place.
    const auto [earlier, isNew] = templates_.try_emplace(head[1], std::move(result));
    if (!isNew) throw Fault("'" + head[1] + "' is already defined at " + earlier->second.place.text());
}

// Opening a path again returns the same album, so several files can fill one. `atlas ui` is filed
// under `ui.atf` and `pictures icons` under `icons/`. The reference stays valid while other albums
// are added, as map nodes don't move.
Album& Art::openAlbum(const std::string& keyword, std::string path) {
    const bool isAtlas = keyword == "atlas";
    if (path.empty()) throw Fault("expected a path");
    if (!isAtlas) path += "/";
    if (isAtlas && !path.ends_with(".png") && !path.ends_with(".atf")) path += ".atf";
    return albums_.try_emplace(path, Album{isAtlas, {}}).first->second;
}

void Art::addPictures(Album& album, const Turn& turn, const Place& place) {
    const auto [head, layers] = headAndBody(turn.text);
    const bool isAnimation = head.size() == 3 && head[2].starts_with("frames=");
    if (head.size() != 2 && !isAnimation) throw Fault("expected 'NAME WxH:' or 'NAME WxH frames=N:'");
    const std::string name = interpolate(unquote(head[0]), turn.scope);
    const double frames = isAnimation ? toNumber(interpolate(readSetting(head[2]).value, turn.scope)) : 1;
    for (int frame = 0; frame < frames; ++frame) {
        const std::string fullName = isAnimation ? frameName(name, frame + 1) : name;
        if (const auto earlier = std::ranges::find(album.pictures, fullName, &Picture::name);
            earlier != album.pictures.end()) {
            // Table rows may repeat a name; the first row's picture stands and later ones are
            // skipped.
            if (turn.isTableRow) continue;
            throw Fault("'" + fullName + "' is already drawn at " + earlier->place.text());
        }
        // Time runs from 0 to 1 with both ends included: five frames get 0, .25, .5, .75 and 1. A
        // single frame gets 0, which also avoids dividing by zero.
        Composer composer(templates_, palette_, typefaces_, frames > 1 ? frame / (frames - 1) : 0);
        Picture& picture =
            album.pictures.emplace_back(composer.compose(interpolate(head[1], turn.scope), layers, turn.scope));
        // Filled in here because `compose` sets only the size, the layers and the digest.
        picture.name = fullName;
        picture.place = place;
    }
}

}  // namespace pack
