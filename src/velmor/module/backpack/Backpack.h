#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/item/ItemObj.h"

namespace velmor::model {

class Item;

struct BackpackTab {
    int title = 0;  ///< A text id.
    Rows<ItemObj> list;
};

/// The player's goods: a fixed catalogue of stacks in nine tabs, whose counts the server sets.
class Backpack : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Backpack";

    /// Builds the catalogue with every count 0.
    void reset(const Item& items);
    /// Sets every count to 0; the stacks stay.
    void removeAll() override;

    Ref<ItemObj> addItemObj(Ref<ItemObj> stack);
    /// Sets a stack's total. Both are null for an id outside the catalogue.
    Ref<ItemObj> updateItemObj(int id, double count);
    Ref<ItemObj> getItemObj(int id) const { return lookUp(stacksById_, id); }

    const Rows<ItemObj>& getItemList() const { return stacks_; }
    const Dict<ItemObj>& getItemDict() const { return stacksById_; }
    const std::vector<BackpackTab>& showItemList() const { return tabs_; }
    /// The currencies of the altar's badge shop and of its T shop.
    Rows<ItemObj> getBadgeList() const;
    Rows<ItemObj> getTList() const;

private:
    Rows<ItemObj> stacks_;
    Dict<ItemObj> stacksById_;
    std::vector<BackpackTab> tabs_;
};

}  // namespace velmor::model
