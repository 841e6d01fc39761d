/*
 * Gathers wordings line by line and writes them out as one table ordered by id. read interpolates
 * each turn of a line before it splits off the id, so an id may itself be computed. define then
 * stores the entry under its number, which is also what has looks up.
 */
#include "Texts.h"

#include "Expression.h"
#include "Rules.h"

namespace pack {
namespace {

/// A field cannot hold a comma; this low quotation mark looks like one.
constexpr std::string_view kCommaLookAlike = "\u201a";

}  // namespace

void Texts::read(const SourceFile& file, const Tables* tables) {
    for (const Line& line : file.lines(/*dropTrailingComments=*/false)) {
        forEachTurn(line, Scope(), tables, [&](const Turn& turn) {
            const std::string text = interpolate(turn.text, turn.scope);
            const std::string id = text.substr(0, text.find_first_of(" \t"));
            define(id, unquote(trim(std::string_view(text).substr(id.size()))), line.place);
        });
    }
}

void Texts::define(const std::string& id, const std::string& wording, const Place& place) {
    if (id.find_first_not_of("0123456789") != id.npos) throw Fault("'" + id + "' is not a text id");
    // try_emplace leaves an existing entry alone, so a repeat with the same wording passes and the
    // first place stays for the error text.
    const auto [entry, isNew] = entries_.try_emplace(toNumber(id), wording, place);
    if (!isNew && entry->second.wording != wording) {
        throw Fault("text " + id + " is already \"" + entry->second.wording + "\" at " + entry->second.place.text());
    }
}

bool Texts::has(const std::string& id) const {
    const auto number = parseNumber(id);
    return number && entries_.contains(*number);
}

std::string Texts::dat() const {
    std::string text;
    // The numeric keys put 9 before 10, and no line break follows the last entry.
    for (const auto& [id, entry] : entries_) {
        if (!text.empty()) text += "\r\n";
        text += formatNumber(id) + "," + replaceAll(entry.wording, ",", kCommaLookAlike);
    }
    return text;
}

}  // namespace pack
