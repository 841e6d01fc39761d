/*
 * Turns a reward string into a count and the definition that its kind and id name.
 */
#include "velmor/module/CountItem.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::model {
namespace {

constexpr double kKindCard = 0;
constexpr double kKindItem = 1;
constexpr double kKindEquip = 2;

template <class Definition>
Ref<Definition> definitionOf(const Dict<Definition>* dict, int id) {
    // A table that was not given counts like an unknown id.
    return dict ? lookUp(*dict, id) : nullptr;
}

}  // namespace

std::optional<CountItem> getCountItem(std::string_view reward, const Definitions& definitions) {
    if (reward == "0") return std::nullopt;
    std::vector<std::string> fields = split(reward, "|");
    // Makes the three indexes below valid: missing fields become empty texts and extra ones are
    // dropped.
    fields.resize(3);
    const double kind = parseNumber(fields[0]);
    const int id = parseInt(fields[1]);
    const int num = parseInt(fields[2]);
    // An unknown id still gives a reward, with its count but a null definition. "1|10001|50" is 50
    // of item 10001.
    if (kind == kKindCard) return CountItem{.card = definitionOf(definitions.cards, id), .num = num};
    if (kind == kKindItem) return CountItem{.item = definitionOf(definitions.items, id), .num = num};
    if (kind == kKindEquip) return CountItem{.equip = definitionOf(definitions.equips, id), .num = num};
    return std::nullopt;
}

}  // namespace velmor::model
