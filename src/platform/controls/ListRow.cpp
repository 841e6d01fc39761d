/*
 * Rebinds a row to an item or to none, and passes a selection made in the row on to its list.
 */
#include "platform/controls/ListRow.h"

#include "platform/controls/List.h"

namespace platform {

void ListRow::select(bool selected) {
    if (selected == selected_) return;
    // The row changes first, so the list's own update finds nothing left to change in it.
    showSelected(selected);
    if (owner_ && view_.isEnabled()) owner_->setSelected(index_, selected);
}

void ListRow::assign(int index, Ref<const void> item) {
    // Keeps the former item alive until onRebound has returned.
    const Ref<const void> previous = std::exchange(item_, std::move(item));
    index_ = index;
    view_.setVisible(index >= 0);
    view_.setName(index >= 0 ? "row_" + std::to_string(index) : "");
    if (index >= 0) view_.invalidate(Dirty::Data);
    onRebound();
}

void ListRow::showSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected) view_.invalidate(Dirty::Selection);
}

}  // namespace platform
