#pragma once

#include "platform/value/Ref.h"

namespace platform {

class Control;
class List;

/// The side of a control that a `List` deals with. A row is used again for other items as the list scrolls: it hears of
/// that as `Dirty::Data`, and of its selection as `Dirty::Selection`.
class ListRow {
public:
    ListRow(const ListRow&) = delete;
    ListRow& operator=(const ListRow&) = delete;
    virtual ~ListRow() = default;

    /// The position of its item, or -1 while it waits for one.
    int index() const { return index_; }
    List* owner() const { return owner_; }
    bool isSelected() const { return selected_; }

protected:
    explicit ListRow(Control& view) : view_(view) {}

    const Ref<const void>& item() const { return item_; }
    /// Changes its own state and, if the row is enabled, the list's selection.
    void select(bool selected);
    /// It has been given another position or item, or none.
    virtual void onRebound() {}

private:
    friend class List;

    void assign(int index, Ref<const void> item);
    void showSelected(bool selected);

    Control& view_;
    List* owner_ = nullptr;
    Ref<const void> item_;
    int index_ = -1;
    bool selected_ = false;
};

}  // namespace platform
