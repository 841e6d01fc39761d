#pragma once

#include "component/layout/AnchorBox.h"
#include "platform/controls/ListRow.h"
#include "platform/display/Touch.h"

namespace velmor {

/// What rows of any item type have in common: a tap that ends on a touchable part selects the row, or toggles it in a
/// list with multiple selection.
class GListItemBase : public AnchorBox, public ListRow {
public:
    GListItemBase(double w, double h);

    /// Does what a tap does: bubbles `BUTTON_TRIGGER` and tells the list of a change.
    void setSelected(bool selected);

protected:
    /// Runs after the item has been drawn and whenever `isSelected` changes.
    virtual void drawSelection() {}
    /// Drops the touch under way and takes no other for a while.
    void ignoreTouches(double milliseconds);

    void draw() override;
    void onRebound() override;

private:
    virtual void drawAnyItem() = 0;
    /// The item, if it announces its changes.
    virtual EventDispatcher* observedItem() const = 0;
    void onTouch(const Touch& touch);

    Subscription itemChanges_;
    Subscription touchPause_;
    bool touched_ = false;
};

/// A row of a `GList<Item>`. Build its parts in the constructor and fill them in `drawItem`.
template <class Item>
class GListItem : public GListItemBase {
public:
    using GListItemBase::GListItemBase;

    Ref<Item> data() const { return std::const_pointer_cast<Item>(std::static_pointer_cast<const Item>(item())); }

protected:
    /// Runs when the row is given an item, and again when an observable field of that item changes. The row is used for
    /// one item after another, so set every part. The item is null only where the list was given a null.
    virtual void drawItem(const Ref<Item>& item) = 0;

private:
    void drawAnyItem() final { drawItem(data()); }
    EventDispatcher* observedItem() const final {
        if constexpr (std::is_convertible_v<Item*, EventDispatcher*>) return data().get();
        return nullptr;
    }
};

}  // namespace velmor
