/*
 * Loads the item definitions, indexes them by id and by type, and completes each with its picture
 * address and synthesis recipe. Stacks are then made on these shared definitions, and an id
 * without one ends in a `DataFault`.
 */
#include "velmor/module/item/Item.h"

#include <fmt/format.h>

#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/Config.h"

namespace velmor::model {

void Item::reset(std::string_view table) {
    definitionList_ = createObjectList<ConfigItemObj>(table);
    // Must be complete before the loop, as a recipe can name an item further down the table.
    definitions_ = byBaseId(definitionList_);
    // The loop appends, so rows of an earlier load would otherwise stay in the lists.
    definitionsByType_.clear();
    for (const auto& item : definitionList_) {
        item->Thumb_URL = fmt::format("{}/{}.png", Config::ITEM_URL, item->IconPack);
        definitionsByType_[item->Type].push_back(item);
        resolveSynthesis(*item);
    }
}

void Item::resolveSynthesis(ConfigItemObj& item) const {
    if (item.SynthesisData == "0") return;
    std::vector<std::string> parts = split(item.SynthesisData, "|");
    // Makes sure that three parts exist to index. "5|100|20003" gives a count of 5, 100 gold and
    // item 20003.
    parts.resize(3);
    item.SynthesisCount = parseInt(parts[0]);
    item.SynthesisGold = parseNumber(parts[1]);
    item.SynthesisItemObj = lookUp(definitions_, parseInt(parts[2]));
}

Ref<ItemObj> Item::createItemObj(int id, double count) const {
    return make<ItemObj>(getItemConfigObj(id), count);
}

Ref<ConfigItemObj> Item::getItemConfigObj(int id) const {
    Ref<ConfigItemObj> definition = lookUp(definitions_, id);
    if (!definition) throw DataFault("没有该物品" + std::to_string(id));
    return definition;
}

}  // namespace velmor::model
