/*
 * Brings up the parts that need a display, all hung on one GameLayer: the screen registry gets its
 * root, the loading and alert mediators get their layers, and then the base startup, the channel
 * adapters, the game manager and the popups follow.
 */
#include "velmor/facade/Facade_mobile.h"

#include "core/Manager.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"
#include "velmor/GameLayer.h"
#include "velmor/GameManager.h"
#include "velmor/facade/ChannelAdapters.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/alert/AlertMediator.h"
#include "velmor/mediator/loading/LoadingMediator.h"

namespace velmor {

void Facade_mobile::startup(GameLayer& app) {
    initMediator(app);
    BFacade::startup();
    addChannelAdapters(*this);

    // This relies on the manager made in initFactory; as the cast is to a reference, a manager of
    // another type throws std::bad_cast.
    dynamic_cast<GameManager&>(Manager::gameManager()).init(app);
    PopUpManager::setRoot(app.popupLayer());
    GameManager::applyStoredVolumes();
}

void Facade_mobile::initFactory() {
    BFacade::initFactory();
    Factory::getInstance().createObj(ManagerType::gameManager, make<GameManager>());
}

void Facade_mobile::initMediator(GameLayer& app) {
    hub<ScreenRegistry>().setRoot(app);
    registerMediator(make<LoadingMediator>(MediatorEvent::LoadingMediator, app.uiLayer()));
    registerMediator(make<AlertMediator>(MediatorEvent::AlertMediator, app.popupLayer()));
}

}  // namespace velmor
