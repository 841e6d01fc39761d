#pragma once

#include "component/ComponentFactory.h"
#include "velmor/events/ViewEvent.h"

namespace velmor::ui {

/// A framed row that lights up while it is selected, with a tick in a list of multiple selection. A tap on a card tile
/// in it opens the card and leaves the selection alone.
template <class Item>
class VelmorListItem : public GListItem<Item> {
public:
    VelmorListItem(double w, double h)
        : GListItem<Item>(w, h),
          background_(this->addChild(getScale9Image("item_bg", kFrameGrid, w, h))),
          tick_(this->addChild(getImageLoader("icon_tick", 0, 0, {.right = -2, .bottom = -2}))) {
        tick_->setName("tick");
        tick_->setVisible(false);
        this->listen(*this, EventType<>{VIEW_CARD_DETAIL.name},
                     [this] { this->ignoreTouches(kTouchBlockMilliseconds); });
    }

protected:
    /// False keeps the plain look whatever the selection.
    void setShowsSelection(bool shows) { showsSelection_ = shows; }
    /// The frame's texture, asked for after every `drawItem` and every change of the selection.
    virtual std::string_view backgroundName() const { return isHighlighted() ? "item_selected" : "item_bg"; }

    void drawSelection() override {
        background_->setTexture(getTexture(backgroundName()));
        tick_->setVisible(isHighlighted() && this->owner() && this->owner()->allowMultipleSelection());
        this->setChildIndex(*tick_, this->numChildren());
    }

private:
    static constexpr Rect kFrameGrid{39, 44, 1, 25};
    static constexpr double kTouchBlockMilliseconds = 100;

    bool isHighlighted() const { return showsSelection_ && this->isSelected(); }

    Ref<Scale9Image> background_;
    Ref<GImageLoader> tick_;
    bool showsSelection_ = true;
};

}  // namespace velmor::ui
