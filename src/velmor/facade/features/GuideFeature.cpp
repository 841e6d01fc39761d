#include "platform/mvc/Facade.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/guide/GuideMediator.h"

namespace velmor {

/// The tutorial. The role login opens it.
void addGuideFeature(Facade&) {
    hub<ScreenRegistry>().add<GuideMediator>(MediatorEvent::GuideMediator);
}

}  // namespace velmor
