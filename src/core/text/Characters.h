#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Platform.h"
#include "core/text/CSSer.h"
#include "core/text/Effecter.h"
#include "core/text/Langage.h"
#include "platform/event/Owner.h"

namespace velmor {

/// The text service. Its three parts are null until `InitLanguageCommand` has run.
class Characters : public Owner {
public:
    const Ref<Langage>& language() const { return language_; }
    void setLanguage(Ref<Langage> language) { language_ = std::move(language); }
    const Ref<CSSer>& formater() const { return formater_; }
    void setFormater(Ref<CSSer> formater) { formater_ = std::move(formater); }
    const Ref<Effecter>& effecter() const { return effecter_; }
    void setEffecter(Ref<Effecter> effecter) { effecter_ = std::move(effecter); }

    /// Items have `id` (the name of a text field), `cid` (font style id), `lid` (text id) and `eid` (effect id).
    void initFormXML(std::string_view itemTable) { fields_ = ItemTable(itemTable); }

    /// Fills and styles a field as its item says; a field without an item is left alone. The item's text, where the
    /// table has it, wins over `text`. Style and effect are settled the first time, until the field leaves the stage.
    void show(TextField& field, std::optional<std::string> text = {}, std::optional<std::string> styleId = {},
              std::optional<std::string> effectId = {});
    static void changeColor(TextField& field, std::uint32_t color);

private:
    struct ShownField {
        Lifeline lifeline;  // tells the field from a later one at the same address
        TextFormat format;
    };

    void remember(TextField& field, TextFormat format);

    Ref<Langage> language_;
    Ref<CSSer> formater_;
    Ref<Effecter> effecter_;
    ItemTable fields_;
    std::map<const TextField*, ShownField> shown_;
};

}  // namespace velmor
