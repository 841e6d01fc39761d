/*
 * Slides a list and its tab together, with list_ as the sign of being open. Each opening builds a
 * new list, so its counters are fresh; close lets go of list_ at once but takes the list off the
 * display only after the slide.
 */
#include "velmor/ui/hall/DayFinish.h"

#include "component/ComponentFactory.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "velmor/ui/hall/DayFinishList.h"

namespace velmor::ui {
namespace {

constexpr double kSlideMilliseconds = 500;
constexpr double kSlideSeconds = kSlideMilliseconds / 1000;

}  // namespace

DayFinish::DayFinish(Ref<model::RoleObj> role)
    : role_(std::move(role)), tab_(addChild(getIconButton("show_btn", {"icon_dayShow"}, owned(&DayFinish::toggle)))) {
    listen(*this, DayFinishList::SWITCH, &DayFinish::close);
}

void DayFinish::toggle() {
    tab_->setEnabled(false);
    list_ ? close() : open();
}

void DayFinish::open() {
    list_ = addChild(make<DayFinishList>(*role_));
    list_->setPosition(-list_->width(), tab_->height() - list_->height() / 2);
    slideTo(list_->width());
    // Waits out the slide, so that touches during it do not close the drawer.
    watchDelay_ =
        after(kSlideMilliseconds, [this] { stageWatch_ = listen(*stage(), TOUCH, &DayFinish::onStageTouch); });
}

void DayFinish::close() {
    if (!list_) return;
    watchDelay_.cancel();
    stageWatch_.cancel();
    // Has to come before the exchange below, as slideTo uses list_.
    slideTo(0);
    after(kSlideMilliseconds, [list = std::exchange(list_, nullptr)] { list->removeFromParent(); });
}

void DayFinish::slideTo(double tabX) {
    Tween::to(*list_, kSlideSeconds).x(tabX - list_->width()).ease(Ease::InOut);
    Tween::to(*tab_, kSlideSeconds).x(tabX).ease(Ease::InOut).onComplete(owned([this] { tab_->setEnabled(true); }));
}

void DayFinish::onStageTouch(const Touch& touch) {
    // Touches on the tab are left out, since a close here would let its toggle open the drawer
    // again.
    if (touch.phase == TouchPhase::Ended && !contains(touch.target)) close();
}

}  // namespace velmor::ui
