#pragma once

#include "component/GListItem.h"
#include "component/SingleUse.h"
#include "platform/controls/List.h"

namespace velmor {

/// What lists of any item type have in common.
class GListBase : public SingleUse<List> {
public:
    /// Set while the tutorial shows a step. A list made meanwhile never scrolls vertically.
    static inline bool ISLOCK = false;

    GListBase();

protected:
    void goToIndex(int itemH, int gap, int index);
};

/// A list of shared items, compared by identity, whose rows follow their records:
///
///     auto list = addChild(getList<CardObj>(510, 470));
///     list->setRowType<CardRow>(250, 90);
///     list->onSelect(owned(&CardPanel::showCard));
///     list->setDataProvider(cards);
template <class Item>
class GList : public GListBase {
public:
    using Items = std::vector<Ref<Item>>;
    using Handler = Callback<const Ref<Item>&>;

    /// Rows are made as `Row(args...)`, or by a function.
    template <class Row, class... Args>
    void setRowType(Args... args) {
        setRowFactory([args...] { return make<Row>(args...); });
    }
    void setRowFactory(std::function<Ref<GListItem<Item>>()> factory) { setRowMaker(std::move(factory)); }

    /// Replaces the items, clears the selection and returns to the start.
    void setDataProvider(const Items& items) { setItems({items.begin(), items.end()}); }
    void addItem(Ref<Item> item) { appendItem(std::move(item)); }
    void removeItem(const Ref<Item>& item) { eraseItem(indexOf(item)); }
    Items dataProvider() const {
        Items items;
        for (int index = 0; index < size(); ++index) items.push_back(itemAt(index));
        return items;
    }
    /// Null, or -1, when there is none.
    Ref<Item> itemAt(int index) const {
        return std::const_pointer_cast<Item>(std::static_pointer_cast<const Item>(anyItemAt(index)));
    }
    int indexOf(const Ref<Item>& item) const { return indexOfItem(item.get()); }

    /// Null when nothing is selected. Several are in the order in which they were chosen.
    Ref<Item> selectedItem() const { return itemAt(selectedIndex()); }
    Items selectedItems() const {
        Items items;
        for (const int index : selectedIndices()) items.push_back(itemAt(index));
        return items;
    }
    void setSelectedItem(const Ref<Item>& item) { setSelectedIndex(indexOf(item)); }
    void setSelectedItems(const Items& items) {
        std::vector<int> indices;
        for (const auto& item : items) indices.push_back(indexOf(item));
        setSelectedIndices(indices);
    }

    /// Hears an item being selected, by a tap or by code.
    void onSelect(Handler handler) { onSelect_ = std::move(handler); }
    /// Hears every change, with the item selected or released; with null when the selection has been cleared.
    void onChange(Handler handler) { onChange_ = std::move(handler); }

    /// Brings an item into view in a column of rows `itemH` high and `gap` apart.
    void goPosition(int itemH, int gap, const Ref<Item>& item) { goToIndex(itemH, gap, indexOf(item)); }

private:
    void onSelectionChanged(int index) override {
        const Ref<Item> item = itemAt(index);
        const bool isChosen = item && isSelected(index);
        onChange_(item);
        if (isChosen) onSelect_(item);
    }

    Handler onSelect_;
    Handler onChange_;
};

}  // namespace velmor
