/*
 * Builds a fixed set of item stacks, sorts them into tabs and keeps their counts. The flat list,
 * the index by id and the tabs all refer to the same stacks, so a count set through the index
 * shows up in every one of them. `reset` has to run first: until then no id is found and the tab
 * getters throw.
 */
#include "velmor/module/backpack/Backpack.h"

#include "platform/value/Number.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/item/ItemID.h"

namespace velmor::model {
namespace {

struct FixedTab {
    int title;
    int firstId;
    int lastId;
};

constexpr FixedTab kFixedTabs[] = {
    {3092, 10006, 10010},
    {3093, 10011, 10015},
    {3094, 10016, 10020},
    {3095, 10034, 10038},
    {3046, 10021, 10024},
    {3096, 10027, 10030},
    {3097, ItemID::lucky_rock_1, ItemID::lucky_rock_3},
    {7505, ItemID::Rune, ItemID::Rune},
};
// These are positions in `tabs_`, which follows the row order of `kFixedTabs` from 0: 4 is the row
// of ids 10021 to 10024, 5 that of 10027 to 10030. A row inserted above them shifts both.
constexpr int kBadgeTab = 4;
constexpr int kTTab = 5;

// The last tab holds every item of one type.
constexpr int kTextGoodsTab = 7529;
constexpr int kGoodsType = 19;

}  // namespace

void Backpack::reset(const Item& items) {
    stacks_.clear();
    stacksById_.clear();
    tabs_.clear();
    // Needs at least one tab, so each tab is pushed before its items.
    const auto addToLastTab = [&](int id) { tabs_.back().list.push_back(addItemObj(items.createItemObj(id, 0))); };

    for (const FixedTab& tab : kFixedTabs) {
        tabs_.push_back({.title = tab.title});
        // Both ends count: 10006 to 10010 gives five stacks.
        for (int id = tab.firstId; id <= tab.lastId; ++id) addToLastTab(id);
    }
    tabs_.push_back({.title = kTextGoodsTab});
    const auto goods = items.getItemDictByType().find(kGoodsType);
    // Without items of this type the last tab stays, but empty.
    if (goods == items.getItemDictByType().end()) return;
    for (const auto& definition : goods->second) addToLastTab(definition->BaseId);
}

void Backpack::removeAll() {
    for (const auto& stack : stacks_) stack->Num = 0;
}

Ref<ItemObj> Backpack::addItemObj(Ref<ItemObj> stack) {
    stacks_.push_back(stack);
    // A second stack with the same id would take over the lookup, while `stacks_` would keep both.
    stacksById_[stack->ConfigObj->BaseId] = stack;
    return stack;
}

Ref<ItemObj> Backpack::updateItemObj(int id, double count) {
    Ref<ItemObj> stack = getItemObj(id);
    if (!stack) return nullptr;
    // The old count must be saved before it is overwritten: going from 3 to 8 leaves `PreviouNum`
    // at 3 and `Num` at 8.
    stack->PreviouNum = toInt(stack->Num);
    stack->Num = count;
    return stack;
}

Rows<ItemObj> Backpack::getBadgeList() const {
    return tabs_.at(kBadgeTab).list;
}

Rows<ItemObj> Backpack::getTList() const {
    return tabs_.at(kTTab).list;
}

}  // namespace velmor::model
