/*
 * Finds texts by id and fills their placeholders; the tr helpers come here through
 * installedLanguage, and replaceArr passes what getCharacter finds on to fill.
 */
#include "core/text/Langage.h"

#include "core/Manager.h"
#include "platform/loop/Diagnostics.h"
#include "platform/value/Text.h"

namespace velmor {

std::string Langage::getCharacter(TextId id) const {
    const auto found = texts_->find(id.value);
    if (found != texts_->end()) return found->second;
    reportMissing("text", std::to_string(id.value));
    return {};
}

std::string Langage::replaceArr(TextId id, const std::vector<Value>& args) const {
    return fill(getCharacter(id), args);
}

std::string Langage::fill(std::string_view text, const std::vector<Value>& args) {
    // Two placeholders give three pieces, with an argument between each two: "Lv {X}/{X}" with 3
    // and 10 gives "Lv 3/10". A placeholder beyond the last argument vanishes, and surplus
    // arguments are ignored.
    std::vector<std::string> pieces = split(text, "{X}");
    if (pieces.size() == 1) pieces.emplace_back();  // as if the text ended in a placeholder

    std::string filled = pieces.front();
    for (std::size_t slot = 0; slot + 1 < pieces.size(); ++slot) {
        if (slot < args.size()) filled += args[slot].asText();
        filled += pieces[slot + 1];
    }
    return filled;
}

const Langage& installedLanguage() {
    // Static, so that the returned reference outlives the call.
    static const Langage none(make<TextTable>());
    const Langage* installed = Manager::language();
    return installed ? *installed : none;
}

}  // namespace velmor
