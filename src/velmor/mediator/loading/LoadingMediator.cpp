/*
 * Shows and removes two loading views on notification. The main one is a single view that is
 * shown, updated and removed, while the busy popup is counted, so overlapping requests share it
 * until the last one ends.
 */
#include "velmor/mediator/loading/LoadingMediator.h"

#include "velmor/events/NotificationEvent.h"
#include "velmor/ui/loading/MainLoading.h"
#include "velmor/ui/loading/NetLoading.h"

namespace velmor {
namespace {

/// A screen change or a restart takes these views away without telling the mediator.
template <class View>
bool isShown(const Ref<View>& view) {
    return view && view->stage();
}

}  // namespace

void LoadingMediator::onRegister() {
    addEvent(MAIN_LOADING_SHOW_VIEW, &LoadingMediator::showMainLoading);
    addEvent(MAIN_LOADING_PROESS_VIEW, &LoadingMediator::updateMainLoading);
    addEvent(MAIN_LOADING_REMOVE_VIEW, &LoadingMediator::removeMainLoading);
    addEvent(NET_LOADING_SHOW_VIEW, &LoadingMediator::countUp);
    addEvent(NET_LOADING_REMOVE_VIEW, &LoadingMediator::countDown);
}

void LoadingMediator::showMainLoading() {
    // A view still on stage is kept; one that was taken away is replaced by a new one.
    if (!isShown(mainLoading_)) mainLoading_ = container().addChild(make<ui::MainLoading>());
}

void LoadingMediator::updateMainLoading(const UpdateProgress& progress) {
    // Progress that arrives while no main view is on stage is dropped.
    if (isShown(mainLoading_)) mainLoading_->update(progress);
}

void LoadingMediator::removeMainLoading() {
    // The member is emptied before the view is removed, so a repeated call finds null and does
    // nothing.
    if (const auto view = std::exchange(mainLoading_, nullptr)) view->removeFromParent();
}

void LoadingMediator::countUp() {
    // Counted even when the popup is already up, since each show needs its own removal.
    ++busyCount_;
    if (isShown(busyPopup_)) return;
    busyPopup_ = make<ui::NetLoading>();
    busyPopup_->addPopUp();
}

void LoadingMediator::countDown() {
    // Stops at zero, so a surplus removal cannot swallow the next show.
    busyCount_ = std::max(0, busyCount_ - 1);
    // After two shows, the first removal leaves a count of 1 and the popup stays; the second
    // reaches 0 and closes it.
    if (busyCount_ == 0 && busyPopup_) std::exchange(busyPopup_, nullptr)->remove();
}

}  // namespace velmor
