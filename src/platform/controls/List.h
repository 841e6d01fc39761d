#pragma once

#include <functional>
#include <vector>

#include "platform/controls/Layout.h"
#include "platform/controls/ListRow.h"
#include "platform/controls/Scroller.h"

namespace platform {

/// Shows any number of items in rows of one size, of which only those in view exist. A row is named "row_" and its
/// index, unless it names itself. Every change of the selection bubbles `CHANGE` from the list.
///
/// The items' type is left to a subclass, which makes the protected operations public in typed form.
class List : public Scroller {
public:
    ~List() override;

    /// A column without gaps unless set.
    void setLayout(const ListLayout& layout);
    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    /// Has every row draw its item again.
    void refresh();

    bool allowMultipleSelection() const { return multiple_; }
    void setAllowMultipleSelection(bool allow) { multiple_ = allow; }
    /// In the order in which they were chosen. `selectedIndex` is the first, or -1.
    const std::vector<int>& selectedIndices() const { return selection_; }
    int selectedIndex() const { return selection_.empty() ? -1 : selection_.front(); }
    /// Positions that hold no item are left out.
    void setSelectedIndices(const std::vector<int>& indices);
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    void clearSelection() { setSelectedIndices({}); }
    /// Changes one item; selecting it releases the others unless several may be chosen.
    void setSelected(int index, bool selected);
    bool isSelected(int index) const;

    /// Scrolls so that the item's row is the first in view, as far as the list goes.
    void scrollToIndex(int index, double seconds = 0);

protected:
    using AnyItem = Ref<const void>;

    void setRowMaker(std::function<Ref<ListRow>()> makeRow);
    /// Clears the selection and returns to the start. An item may be null, and may occur twice.
    void setItems(std::vector<AnyItem> items);
    /// These keep the place and the selection of the other items.
    void appendItem(AnyItem item);
    void eraseItem(int index);
    /// Null, or -1, when there is none.
    AnyItem anyItemAt(int index) const;
    int indexOfItem(const void* item) const;
    ListRow* rowShowing(int index) const;

    /// `index` is the item that the change is about: the one toggled or the first one chosen, or -1 for none.
    virtual void onSelectionChanged(int /*index*/) {}

    Size layoutContent() override;
    void showArea(const Rect& area) override;

private:
    Size measureRow();
    ListRow& freeRow();
    void changeSelection(std::vector<int> selection, int about);
    void releaseRows();

    ListLayout layout_;
    std::function<Ref<ListRow>()> makeRow_;
    std::vector<AnyItem> items_;
    std::vector<int> selection_;
    std::vector<Ref<ListRow>> rows_;  // those in view, and the few that have just left it
    std::optional<Size> rowSize_;
    CellGrid grid_;
    CellGrid::Range shown_;
    bool multiple_ = false;
};

}  // namespace platform
