/*
 * Binds a small set of reusable rows to whichever items are in view. Layout measures one row and
 * builds a grid of equal cells from its size; showing an area turns it into a range of indices,
 * frees the rows outside and binds rows to the rest. Index -1 marks a row as free. Changes to the
 * items invalidate the data, and changes to the selection pass through one function that updates
 * the rows before it notifies.
 */
#include "platform/controls/List.h"

#include <algorithm>

namespace platform {

// A row held elsewhere can outlive the list, and its plain owner pointer must not.
List::~List() {
    for (const auto& row : rows_) row->owner_ = nullptr;
}

void List::setLayout(const ListLayout& layout) {
    layout_ = layout;
    invalidate(Dirty::Layout);
}

void List::setRowMaker(std::function<Ref<ListRow>()> makeRow) {
    makeRow_ = std::move(makeRow);
    for (const auto& row : std::exchange(rows_, {})) {
        row->owner_ = nullptr;
        row->view_.removeFromParent(true);
    }
    // Rows from another maker may differ in size, so the next layout measures again.
    rowSize_.reset();
    invalidate(Dirty::Data);
}

void List::setItems(std::vector<AnyItem> items) {
    items_ = std::move(items);
    releaseRows();
    resetScroll();
    clearSelection();
}

void List::appendItem(AnyItem item) {
    items_.push_back(std::move(item));
    invalidate(Dirty::Data);
}

void List::eraseItem(int index) {
    if (index < 0 || index >= size()) return;
    items_.erase(items_.begin() + index);
    releaseRows();
    const bool wasSelected = std::erase(selection_, index) > 0;
    // Later indices move down by one: erasing 2 from a selection of 1, 2 and 4 leaves 1 and 3. A
    // shift alone notifies nobody, since the same items stay selected.
    for (int& selected : selection_) selected -= selected > index;
    if (!wasSelected) return;
    onSelectionChanged(-1);
    bubble(CHANGE);
}

void List::refresh() {
    for (const auto& row : rows_) row->view_.invalidate(Dirty::Data);
}

void List::releaseRows() {
    for (const auto& row : rows_) row->assign(-1, nullptr);
    invalidate(Dirty::Data);
}

List::AnyItem List::anyItemAt(int index) const {
    return index >= 0 && index < size() ? items_[index] : nullptr;
}

int List::indexOfItem(const void* item) const {
    const auto found =
        std::find_if(items_.begin(), items_.end(), [item](const auto& held) { return held.get() == item; });
    // The list may hold null items, yet a search for null gives -1; an item held twice gives its
    // first position.
    return item && found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

ListRow* List::rowShowing(int index) const {
    for (const auto& row : rows_) {
        if (row->index() == index) return row.get();
    }
    return nullptr;
}

bool List::isSelected(int index) const {
    return std::find(selection_.begin(), selection_.end(), index) != selection_.end();
}

void List::setSelectedIndices(const std::vector<int>& indices) {
    std::vector<int> selection;
    for (const int index : indices) {
        const bool isNew = std::find(selection.begin(), selection.end(), index) == selection.end();
        // With five items, the indices 3, 3, 9, 1 become 3, 1 if several may be chosen, otherwise
        // just 3.
        if (index >= 0 && index < size() && isNew && (multiple_ || selection.empty())) selection.push_back(index);
    }
    const int first = selection.empty() ? -1 : selection.front();
    changeSelection(std::move(selection), first);
}

void List::setSelected(int index, bool selected) {
    if (index < 0 || index >= size() || selected == isSelected(index)) return;
    std::vector<int> selection = multiple_ ? selection_ : std::vector<int>();
    if (selected) {
        selection.push_back(index);
    } else {
        std::erase(selection, index);
    }
    changeSelection(std::move(selection), index);
}

void List::changeSelection(std::vector<int> selection, int about) {
    // Order counts here: 1, 2 and 2, 1 are different selections.
    if (selection == selection_) return;
    selection_ = std::move(selection);
    for (const auto& row : rows_) row->showSelected(isSelected(row->index()));
    onSelectionChanged(about);
    bubble(CHANGE);
}

void List::scrollToIndex(int index, double seconds) {
    if (index < 0 || index >= size()) return;
    // Brings the grid up to date before cells are read from it.
    validate();
    const Rect first = grid_.cell(0);
    const Rect cell = grid_.cell(index);
    // Offsets are relative to the first cell: if that is at y 10 and the wanted one at 160, the
    // list scrolls to 150.
    scrollTo({cell.x - first.x, cell.y - first.y}, seconds);
}

Size List::layoutContent() {
    if (!rowSize_ && makeRow_ && !items_.empty()) rowSize_ = measureRow();
    const Size viewport{explicitWidth().value_or(0), explicitHeight().value_or(0)};
    grid_ = CellGrid(layout_, rowSize_.value_or(Size{}), rowSize_ ? size() : 0, viewport);
    // Forgets the range, so that the next call of showArea places rows on the new grid even if the
    // indices are the same.
    shown_ = {-1, -1};
    return grid_.contentSize();
}

Size List::measureRow() {
    ListRow& row = freeRow();
    row.assign(0, items_.front());
    return {row.view_.width(), row.view_.height()};
}

ListRow& List::freeRow() {
    if (ListRow* row = rowShowing(-1)) return *row;
    const Ref<ListRow> row = rows_.emplace_back(makeRow_());
    row->owner_ = this;
    content().addChild(row->view_.shared_from_this());
    return *row;
}

void List::showArea(const Rect& area) {
    const CellGrid::Range range = grid_.cellsIn(area);
    if (std::exchange(shown_, range) == range) return;

    // Rows are freed before any are requested, so they can be reused: when the range goes from 0–5
    // to 2–7, end excluded, rows 0 and 1 take items 5 and 6.
    for (const auto& row : rows_) {
        if (row->index() >= 0 && !range.contains(row->index())) row->assign(-1, nullptr);
    }
    for (int index = range.begin; index < range.end; ++index) {
        ListRow* row = rowShowing(index);
        if (!row) {
            row = &freeRow();
            row->assign(index, anyItemAt(index));
        }
        const Rect cell = grid_.cell(index);
        row->showSelected(isSelected(index));
        row->view_.setEnabled(isEnabled());
        row->view_.setSize(cell.width, cell.height);
        row->view_.setPosition(cell.x, cell.y);
    }
}

}  // namespace platform
