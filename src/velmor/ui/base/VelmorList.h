#pragma once

#include "component/GButton.h"
#include "component/GList.h"

namespace velmor::ui {

/// An arrow has turned the page; the new one is about to show.
inline constexpr EventType<> SWITCH_LIST{"switchList"};

struct VelmorListOptions {
    /// Items to a page; 0 puts them all on one, without arrows.
    int pageCount = 0;
    double horizontalGap = 5;
    bool isMultipleSelection = false;
    /// The first items that it is given have their first one selected.
    bool isDefaultSelection = false;
};

/// What paged lists of any item type have in common.
class VelmorListBase : public AnchorBox {
protected:
    VelmorListBase(Ref<GListBase> list, double w, double h, const VelmorListOptions& options);

    GListBase& anyList() const { return *list_; }
    /// Returns to the first page of that many items.
    void paginate(int itemCount);

private:
    /// Hands the inner list the items from `begin` up to `end`.
    virtual void showItems(int begin, int end) = 0;
    void addArrows();
    void turnPage(int direction);
    void showPage();
    int numPages() const;

    Ref<GListBase> list_;
    Ref<GButton> leftArrow_;
    Ref<GButton> rightArrow_;
    int pageSize_;
    int itemCount_ = 0;
    int page_ = 0;
    bool selectsFirst_;
};

/// A list of a fixed size whose rows are tiles, with a shadow along its bottom while they overflow. Set the row type
/// and the handlers on `list()`, then give it the items.
template <class Item>
class VelmorList : public VelmorListBase {
public:
    VelmorList(double w, double h, const VelmorListOptions& options = {})
        : VelmorListBase(make<GList<Item>>(), w, h, options) {}

    GList<Item>& list() const { return static_cast<GList<Item>&>(anyList()); }

    /// Replaces all pages and shows the first.
    void setDataProvider(std::vector<Ref<Item>> items) {
        items_ = std::move(items);
        paginate(static_cast<int>(items_.size()));
    }

private:
    void showItems(int begin, int end) override {
        list().setDataProvider({items_.begin() + begin, items_.begin() + end});
    }

    std::vector<Ref<Item>> items_;
};

}  // namespace velmor::ui
