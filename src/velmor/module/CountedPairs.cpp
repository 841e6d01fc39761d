#include "velmor/module/CountedPairs.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::model {
namespace {

template <class Definition>
std::vector<CountItem> readPairs(std::string_view pairs, const Dict<Definition>& dict,
                                 Ref<Definition> CountItem::*kind) {
    const std::vector<std::string> fields = split(pairs, "|");
    std::vector<CountItem> list;
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        CountItem goods{.num = i + 1 < fields.size() ? parseInt(fields[i + 1]) : 0};
        goods.*kind = lookUp(dict, parseInt(fields[i]));
        if (goods.hasDefinition()) list.push_back(std::move(goods));
    }
    return list;
}

}  // namespace

std::vector<CountItem> getCountedCards(std::string_view pairs, const Definitions& definitions) {
    return readPairs(pairs, *definitions.cards, &CountItem::card);
}

std::vector<CountItem> getCountedItems(std::string_view pairs, const Definitions& definitions) {
    return readPairs(pairs, *definitions.items, &CountItem::item);
}

}  // namespace velmor::model
