/*
 * Turns source files held in memory into a map from output path to what that output contains. The
 * constructor parses tables, art, sounds, styles and texts in the order they depend on each other;
 * outputs() then lists the results. Small files are built on the spot, while textures, font pages
 * and sounds are stored as a digest with a function that makes the bytes later. Picture and sound
 * pointers in the map reach into the Content object, so it has to outlive the map.
 */
#include "Content.h"

#include <fmt/core.h>

#include <algorithm>

#include "Atlas.h"
#include "Digest.h"
#include "Files.h"
#include "Fonts.h"
#include "Synthesiser.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

/// The version time of every shipped file. It is fixed, so that the same sources always give the same pack.
constexpr std::string_view kVersionTime = "1700000000";
/// Characters that the client's own texts and the sample names use, beside those of the text table.
constexpr const char* kExtraCharacters = "·：，。！？（）×…—–‘’“”‚•é";

std::vector<SourceFile> ending(const std::vector<SourceFile>& sources, std::string_view suffix) {
    std::vector<SourceFile> result;
    std::ranges::copy_if(sources, std::back_inserter(result),
                         [&](const auto& file) { return file.path.ends_with(suffix); });
    return result;
}

// Keys are normalised, so "a/./b" and "a/b" collide, and "a/../b" passes as "b" while "../b" is
// refused. Quotes and backslashes are refused because manifest() writes paths into JSON without
// escaping them.
void add(Outputs& outputs, const std::string& path, Output output, const Place& place) {
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute() || *normal.begin() == ".." || path.find_first_of("\"\\ ") != path.npos) {
        throw SourceError(place, "'" + path + "' is not a path inside the assets folder");
    }
    if (!outputs.try_emplace(normal.generic_string(), std::move(output)).second) {
        throw SourceError(place, "another source also makes " + path);
    }
}

// The list must not be empty, since the last picture's place stands for the whole atlas. The
// digest starts with the extension because that decides whether the texture may become a JPEG.
void addAtlas(Outputs& outputs, const fs::path& path, const std::vector<Picture>& pictures) {
    std::vector<Atlas::Region> regions;
    std::string digests = path.extension().string();
    Output texture;
    for (const Picture& picture : pictures) {
        regions.push_back({picture.width, picture.height});
        digests += picture.digest;
        texture.pictures.push_back(&picture);
    }
    const Place& place = pictures.back().place;
    const Atlas atlas = at(place, [&] { return Atlas(regions); });
    texture.digest = digest(digests);
    // Runs after this function has returned, hence the atlas by value. A single opaque picture in
    // an .atf texture is stored as a JPEG without assembling; anything else becomes a PNG.
    texture.make = [atlas, mayBeJpeg = path.extension() == ".atf"](const std::vector<Image>& images) {
        const bool isBackground = mayBeJpeg && images.size() == 1 && images[0].isOpaque();
        return isBackground ? images[0].jpeg() : atlas.assemble(images).png();
    };
    add(outputs, path, std::move(texture), place);
    add(outputs, fs::path(path).replace_extension(".xml"), Output::of(atlas.descriptor(path.filename(), pictures)),
        place);
}

// The folder is joined as it stands, so it must end with a slash. The format is added to the
// digest so that a JPEG and a PNG of the same look keep separate keys.
void addLonePicture(Outputs& outputs, const std::string& folder, const Picture& picture) {
    const bool isJpeg = picture.name.ends_with(".jpg");
    const std::string name = isJpeg || picture.name.ends_with(".png") ? picture.name : picture.name + ".png";
    const auto make = [isJpeg](const std::vector<Image>& images) {
        return isJpeg ? images[0].jpeg() : images[0].png();
    };
    add(outputs, folder + name, {picture.digest + (isJpeg ? ".jpg" : ".png"), {&picture}, make}, picture.place);
}

std::string manifest(const Outputs& outputs) {
    std::string json = fmt::format(R"({{"updateTime":"{}")", kVersionTime);
    for (const auto& [path, output] : outputs) json += fmt::format(R"(,"{}":"{}")", path, kVersionTime);
    return json + "}";
}

}  // namespace

std::vector<SourceFile> readSources(const fs::path& folder) {
    std::vector<SourceFile> sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::optional<std::string> text = readFile(entry.path());
        if (!text) throw std::runtime_error("cannot read " + entry.path().string());
        sources.push_back({entry.path().generic_string(), std::move(*text)});
    }
    // Directory iteration has no fixed order; sorting makes later results independent of it.
    std::ranges::sort(sources, {}, &SourceFile::path);
    return sources;
}

// Members are initialised in the order of their declaration: typefaces_ and texts_ before the
// tables, and the tables before art_, whose palette the style sheet needs. The text files wait for
// the body because reading them takes the finished tables.
Content::Content(const std::vector<SourceFile>& sources)
    : tables_(ending(sources, ".table"), texts_),
      art_(ending(sources, ".art"), tables_, typefaces_),
      sounds_(readSounds(ending(sources, ".sounds"), &tables_)),
      styleSheet_(styleSheet(ending(sources, ".styles"), art_.palette())) {
    for (const SourceFile& file : ending(sources, "texts.txt")) texts_.read(file, &tables_);
    // Has to follow the loop, when the texts are complete.
    tables_.checkReferences(texts_);
}

Outputs Content::outputs() const {
    Outputs outputs;
    // Fonts and language.dat are set before any add(), so a source that makes the same path is
    // refused instead of replacing them.
    addFonts(outputs);
    outputs["config/language.dat"] = Output::of(texts_.dat());
    for (const auto& [name, table] : tables_.all()) {
        add(outputs, "config/" + name + ".dat", Output::of(table.dat()), table.rows[0].place);
    }
    for (const auto& [path, album] : art_.albums()) {
        if (!album.isAtlas) {
            for (const Picture& picture : album.pictures) addLonePicture(outputs, path, picture);
        } else if (!album.pictures.empty()) {
            addAtlas(outputs, path, album.pictures);
        }
    }
    for (const auto& [name, sound] : sounds_) {
        const auto make = [played = &sound](const auto&) { return encodeMp3(synthesise(*played)); };
        add(outputs, "sound/" + name + ".mp3", {sound.digest, {}, make}, sound.place);
    }
    // The manifest is built before its own entry goes in, so it does not list itself.
    outputs.emplace("md5.json", Output::of(manifest(outputs)));
    return outputs;
}

void Content::addFonts(Outputs& outputs) const {
    const auto addFont = [&](const std::string& name, Face face, double edge, const std::string& sample) {
        const BitmapFont font(name, face, edge, sample, typefaces_);
        const std::string descriptor = font.descriptor();
        outputs["font/" + name + ".fnt"] = Output::of(descriptor);
        // The page is drawn later from a copy of the font. The prefix keeps its digest apart from
        // one of the descriptor's own text.
        outputs["font/" + font.pageName()] = {
            digest("page" + descriptor), {}, [font](const auto&) { return font.page().png(); }};
    };
    addFont("font_fzcy", Face::Body, 1.3, texts_.dat() + kExtraCharacters);
    addFont("font_number", Face::Plain, 2.5, "");
    outputs["font.css"] = Output::of(styleSheet_);
    const std::string device = Typefaces::deviceFontPath();
    outputs["font/device.ttc"] = {
        digest(device), {}, [device](const auto&) { return readFile(device).value(); }, false};
}

std::vector<const Picture*> Content::picturesOf(const std::string& name) const {
    std::vector<const Picture*> found;
    for (const auto& [path, album] : art_.albums()) {
        // An atlas "ui/icons.png" is called "icons", and a folder "icon/item/" is called "item".
        const fs::path albumName = album.isAtlas ? fs::path(path).stem() : fs::path(path).parent_path().filename();
        for (const Picture& picture : album.pictures) {
            const bool isFromFile = name.ends_with(".art") && picture.place.file.ends_with(name);
            if (albumName == name || isFromFile) found.push_back(&picture);
        }
    }
    return found;
}

}  // namespace pack
