#include "platform/mvc/Facade.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/upgrade/UpgradeMediator.h"
#include "velmor/module/staticData/StaticObj.h"

namespace velmor {

/// The level-up and rank-up popup, which does not interrupt the tutorial.
void addUpgradeFeature(Facade&) {
    hub<ScreenRegistry>().add<UpgradeMediator>(MediatorEvent::UpgradeMediator, [] { return !model::StaticObj::ISING; });
}

}  // namespace velmor
