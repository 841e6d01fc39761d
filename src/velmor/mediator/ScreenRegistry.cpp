/*
 * Turns a registered name into a view with its mediator. A request passes the root check and the
 * row's guard, then the view is made, filled with its data, placed by its class and given its back
 * route, and the mediator is registered last. A screen first empties the stage through
 * makeRoomFor.
 */
#include "velmor/mediator/ScreenRegistry.h"

#include <algorithm>

#include "component/GPopup.h"
#include "component/GScreen.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/loop/Diagnostics.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "velmor/GameLayer.h"

namespace velmor {
namespace {

// A child that is not a GPopup does not count, nor does a popup with isMandatoryRemove set.
bool isPassingPopup(const Ref<DisplayObject>& object) {
    const auto* popup = dynamic_cast<GPopup*>(object.get());
    return popup && !popup->isMandatoryRemove();
}

}  // namespace

Ref<Mediator> ScreenRegistry::createMediator(std::string_view name, const void* args, const BackRoute& backRoute) {
    if (!root_) return nullptr;
    const auto row = rows_.find(name);
    // An unknown name or a refusing guard builds nothing, yet the lookup and the create event
    // below still run, so the result may be a mediator from an earlier opening.
    if (row != rows_.end() && (!row->second.guard || row->second.guard())) build(name, row->second, args, backRoute);

    const Ref<Mediator> mediator = Facade::current().retrieveMediator(name);
    root_->bubble(lifecycleOf(name), Lifecycle::create);
    return mediator;
}

void ScreenRegistry::deleteMediator(std::string_view name) {
    if (root_) root_->bubble(lifecycleOf(name), Lifecycle::remove);
}

std::string_view ScreenRegistry::activeScreen() const {
    return root_ ? root_->uiLayer()->activeScreenID() : std::string_view();
}

bool ScreenRegistry::hasPassingPopup() const {
    return root_ && std::ranges::any_of(root_->popupLayer()->children(), isPassingPopup);
}

void ScreenRegistry::build(std::string_view name, const Row& row, const void* args, const BackRoute& backRoute) {
    if (row.isScreen) makeRoomFor(name);
    const Ref<DisplayObjectContainer> view = row.makeView();
    view->setName(std::string(name));
    row.initData(*view, args);

    if (row.isScreen) {
        root_->uiLayer()->showScreen(std::string(name), std::static_pointer_cast<GScreen>(view));
    } else if (auto* popup = dynamic_cast<GPopup*>(view.get())) {
        popup->addPopUp();
    } else {
        root_->topLayer()->addChild(view);
    }
    if (auto* keeper = dynamic_cast<BackRouteHolder*>(view.get())) keeper->setCloseData(backRoute);
    Facade::current().registerMediator(row.makeMediator(name, view));
    trace("opened " + view->name());
}

void ScreenRegistry::makeRoomFor(std::string_view screenName) {
    // A stack, because a closing popup's back route may open another screen before this call ends.
    // Opening A while such a route opens B gives {A, B}, then {A} again.
    incoming_.push_back(screenName);
    clearScreen();
    removePopups();
    // A popup's back route may have opened a screen of its own.
    clearScreen();
    incoming_.pop_back();
}

void ScreenRegistry::clearScreen() {
    ScreenNavigator& navigator = *root_->uiLayer();
    // With its back route emptied, a screen that is being replaced does not send the player
    // elsewhere as it leaves.
    if (auto* screen = dynamic_cast<GScreen*>(navigator.activeScreen().get())) screen->setCloseData({});
    navigator.clearScreen();
}

void ScreenRegistry::removePopups() {
    const auto children = root_->popupLayer()->children();
    for (const auto& child : children) {
        if (isPassingPopup(child)) child->removeFromParent();
    }
}

void removeMediator(std::string_view name) {
    Facade::current().removeMediator(name);
}

}  // namespace velmor
