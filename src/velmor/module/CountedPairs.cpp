/*
 * Reads lists of ids and counts, and turns them into counted cards or items by looking up each id.
 */
#include "velmor/module/CountedPairs.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::model {
namespace {

// `kind` selects the member of `CountItem` to fill, so cards and items share one loop.
template <class Definition>
std::vector<CountItem> readGoods(std::string_view pairs, const Dict<Definition>& dict,
                                 Ref<Definition> CountItem::*kind) {
    std::vector<CountItem> list;
    for (const auto [id, count] : readPairs(pairs)) {
        CountItem goods{.num = count};
        goods.*kind = lookUp(dict, id);
        if (goods.hasDefinition()) list.push_back(std::move(goods));
    }
    return list;
}

}  // namespace

std::vector<IdAndCount> readPairs(std::string_view pairs) {
    const std::vector<std::string> fields = split(pairs, "|");
    std::vector<IdAndCount> list;
    // Steps by pairs, and an odd last id gets count 0: "5|2|7" gives {5, 2} and {7, 0}.
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        list.push_back({parseInt(fields[i]), i + 1 < fields.size() ? parseInt(fields[i + 1]) : 0});
    }
    return list;
}

std::vector<CountItem> getCountedCards(std::string_view pairs, const Definitions& definitions) {
    // The table is dereferenced at once, so `cards` must be set here, unlike in `getCountItem`.
    return readGoods(pairs, *definitions.cards, &CountItem::card);
}

std::vector<CountItem> getCountedItems(std::string_view pairs, const Definitions& definitions) {
    // Likewise, `items` must be set.
    return readGoods(pairs, *definitions.items, &CountItem::item);
}

}  // namespace velmor::model
