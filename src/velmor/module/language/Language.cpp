/*
 * Reads the language table into a dictionary from text id to text.
 */
#include "velmor/module/language/Language.h"

#include "velmor/module/ConfigTable.h"

namespace velmor::model {
namespace {

struct LanguageObj {
    static Table<LanguageObj> table() {
        return {"LanguageObj", {{"BaseId", &LanguageObj::BaseId}, {"Text", &LanguageObj::Text}}};
    }

    int BaseId = 0;
    std::string Text;
};

}  // namespace

void Language::reset(std::string_view table) {
    texts_ = make<TextTable>();
    // The text is moved out of the row, which serves only to carry it here. If an id occurs twice,
    // the row read last wins.
    createObjectListCallBack<LanguageObj>(
        table, [this](const Ref<LanguageObj>& row) { (*texts_)[row->BaseId] = std::move(row->Text); });
}

}  // namespace velmor::model
