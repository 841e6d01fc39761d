#pragma once

#include <span>

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

class TabRow;

/// A shop panel: tabs over a framed row of tiles.
class MallContent : public VBox {
protected:
    /// The tabs are named `tabPrefix` and "_1_btn", "_2_btn"... The subclass calls `chooseTab` once it is ready.
    MallContent(double w, Ref<model::RoleObj> role, std::span<const int> tabTexts, const std::string& tabPrefix);

    void chooseTab(int index);
    /// Answers with `listData`.
    virtual void showTab(int index) = 0;

    /// Makes all tiles anew, and scrolls to the entry at `position` as far as the list goes.
    template <class Tile, class Entry>
    void listData(const std::vector<Ref<Entry>>& entries, double tileWidth, int position = 0) {
        const auto list = getList<Entry>(width() - kListInset, kListHeight, horizontalLayout({.gap = kTileGap}));
        list->template setRowType<Tile>(Size{tileWidth, kListHeight}, role_);
        list->setDataProvider(entries);
        showList(list, position);
    }

private:
    static constexpr double kListInset = 25;
    static constexpr double kListHeight = 275;
    static constexpr double kTileGap = 19;

    void showList(const Ref<GListBase>& list, int position);

    Ref<model::RoleObj> role_;
    Ref<TabRow> tabs_;
    Ref<AnchorBox> frame_;
    Ref<GListBase> list_;
};

}  // namespace velmor::ui
