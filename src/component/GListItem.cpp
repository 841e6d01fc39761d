/*
 * Turns touches into selection, and redraws a row's item or selection only when that part is
 * invalid. Rebinding moves the change listener to the new item, whose changes then mark the data
 * for the next `draw`.
 */
#include "component/GListItem.h"

#include "component/ComponentEvent.h"
#include "platform/controls/List.h"
#include "platform/event/Observable.h"

namespace velmor {

GListItemBase::GListItemBase(double w, double h) : AnchorBox(w, h), ListRow(static_cast<Control&>(*this)) {
    listen(*this, TOUCH, &GListItemBase::onTouch);
}

void GListItemBase::setSelected(bool selected) {
    bubble(BUTTON_TRIGGER);
    select(selected);
}

void GListItemBase::ignoreTouches(double milliseconds) {
    touched_ = false;
    // The callback is empty because only the subscription's being active matters.
    touchPause_ = after(milliseconds, [] {});
}

void GListItemBase::onRebound() {
    touched_ = false;
    // Cancelled first, since an item that announces nothing makes no new subscription and the row
    // would go on hearing its former item.
    itemChanges_.cancel();
    if (EventDispatcher* record = observedItem()) {
        itemChanges_ = listen(*record, PROPERTY_CHANGE, [this] { invalidate(Dirty::Data); });
    }
}

void GListItemBase::draw() {
    if (index() >= 0 && isInvalid(Dirty::Data)) drawAnyItem();
    if (index() >= 0 && isInvalid(Dirty::Data | Dirty::Selection)) drawSelection();
    AnchorBox::draw();
}

void GListItemBase::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) touched_ = !touchPause_.isActive();
    if (touch.phase == TouchPhase::Cancelled || Scroller::isScrolling(touch)) touched_ = false;
    // The mark is cleared only when a touch ends; in other phases the exchange is not reached and
    // the mark stays.
    if (touch.phase != TouchPhase::Ended || !std::exchange(touched_, false)) return;
    if (isDisposed() || !owner() || !hitTest(touch.locationIn(*this))) return;
    // In single selection this is true even for a selected row, so a second tap does not release
    // it.
    setSelected(!owner()->allowMultipleSelection() || !isSelected());
}

}  // namespace velmor
