/*
 * Loads the language table first and then builds the text service's helpers from it.
 */
#include "velmor/command/language/InitLanguageCommand.h"

#include "core/Manager.h"
#include "core/text/Characters.h"
#include "velmor/module/language/Language.h"

namespace velmor {

void InitLanguageCommand::execute(const LanguageFiles& files) {
    auto& table = proxy<model::Language>();
    table.reset(files.language);

    Characters& characters = Manager::char_();
    // Without a style sheet, the effecter and formater set earlier stay in use.
    if (!files.cssObj.empty()) {
        characters.setEffecter(make<Effecter>());
        characters.setFormater(make<CSSer>(files.cssObj));
    }
    characters.setLanguage(make<Langage>(table.getLanguage()));
}

}  // namespace velmor
