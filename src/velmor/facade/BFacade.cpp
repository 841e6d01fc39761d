#include "velmor/facade/BFacade.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "velmor/Config.h"
#include "velmor/events/EnterType.h"
#include "velmor/facade/Features.h"

namespace velmor {

BFacade::BFacade(std::string_view gatewayBase) {
    Config::reset(gatewayBase);
}

BFacade::~BFacade() {
    end();
    CombatCallback::data.clear();
    clearRegistries();
    Factory::getInstance().clear();
}

void BFacade::startup() {
    initFactory();
    initService();
    addFeatures(*this);
}

void BFacade::initFactory() {
    Factory& factory = Factory::getInstance();
    factory.createObj(ManagerType::animation, make<AnimationManager>());
}

void BFacade::initService() {}

}  // namespace velmor
