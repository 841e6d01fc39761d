/*
 * Fills and styles text fields from the item table, the text table and the style and effect
 * services. The first show of a field settles its format and effect. Later ones put the remembered
 * format back and refresh the text.
 */
#include "core/text/Characters.h"

#include "platform/text/TextField.h"

namespace velmor {

void Characters::show(TextField& field, std::optional<std::string> text, std::optional<std::string> styleId,
                      std::optional<std::string> effectId) {
    const Value* item = fields_.item(field.name());
    if (!item || !language_ || !formater_ || !effecter_) return;

    // Fields are known by address, so entries of dead ones go first; otherwise a new field at the
    // same address would take over the old one's format.
    std::erase_if(shown_, [](const auto& entry) { return !entry.second.lifeline.isAlive(); });
    if (!shown_.contains(&field)) {
        remember(field, formater_->format(field, styleId.value_or((*item)["cid"].asText())));
        effecter_->useEffect(field, effectId.value_or((*item)["eid"].asText()));
    }

    const TextId textId = (*item)["lid"].isTrue() ? (*item)["lid"].asText() : field.name();
    if (language_->hasCharacter(textId)) text = language_->getCharacter(textId);
    field.setTextFormat(shown_.at(&field).format);
    field.setHtml(true);
    if (text) field.setText(*text);
}

// The colour lasts until the next show, which sets the remembered format again.
void Characters::changeColor(TextField& field, std::uint32_t color) {
    TextFormat format = field.textFormat();
    format.color = color;
    field.setTextFormat(std::move(format));
}

void Characters::remember(TextField& field, TextFormat format) {
    shown_[&field] = {field.lifeline(), std::move(format)};
    listen(field, REMOVED_FROM_STAGE, [this, &field] {
        shown_.erase(&field);
        unlisten(field, REMOVED_FROM_STAGE);
    });
}

}  // namespace velmor
