#include "velmor/command/login/UpdateEntry.h"

#include <map>

#include "platform/value/Number.h"

namespace velmor {
namespace {

/// The files that exist once per language, by their names on the server, and where each is stored.
std::map<std::string, std::string> languageFiles(const std::string& language) {
    return {
        {"language_" + language + ".dat", "config/language.dat"},
        {"login_background_" + language + ".jpg", "image/texture/login_background.jpg"},
        {"name_" + language + ".dat", "config/name.dat"},
        {"skillName.atf", "image/texture/skillName.atf"},
        {"skillName.xml", "image/texture/skillName.xml"},
        {"text.atf", "image/texture/text.atf"},
        {"text.xml", "image/texture/text.xml"},
        {"font_fzcy_0.png", "font/font_fzcy_0.png"},
        {"font_fzcy.fnt", "font/font_fzcy.fnt"},
    };
}

}  // namespace

std::vector<UpdateEntry> selectUpdates(const Value& upadteData, const std::optional<AssetManifest>& manifest,
                                       const std::string& language) {
    const auto filtrationFileArr = languageFiles(language);
    std::vector<UpdateEntry> taken;
    for (const Value& offered : upadteData.items()) {
        // Exact, so that a figure that is no finite number stays one, whether it comes as text or as a number.
        const Value& size = offered["size"];
        UpdateEntry entry{.name = offered["name"].asText(),
                          .path = offered["path"].asText(),
                          .localPath = offered["path2"].asText(),
                          .time = offered["time"].asText(),
                          .size = size.exactNumber(),
                          .sizeText = size.isText() ? size.asText() : numberText(size.exactNumber()),
                          .md5 = offered["md5"].asText()};
        if (const std::string type = offered["type"].asText(); !type.empty()) {
            if (type != language || !filtrationFileArr.contains(entry.name)) continue;
            entry.localPath = filtrationFileArr.at(entry.name);
        }
        if (!manifest || !manifest->lists(entry.localPath, offered["time"])) taken.push_back(std::move(entry));
    }
    return taken;
}

}  // namespace velmor
