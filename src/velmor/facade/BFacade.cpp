/*
 * Sets up and takes down what the game runs on without a display. Startup fills the shared
 * `Factory` first, then adds the two transports and turns their events into notifications or calls
 * on `AMF_Module`, and adds the features last. Shutting down goes the other way: the facade's
 * parts end before the shared objects are dropped.
 */
#include "velmor/facade/BFacade.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/sound/GSound.h"
#include "core/text/Characters.h"
#include "service/Service_AMF.h"
#include "service/Service_SOCKET.h"
#include "velmor/BuildSettings.h"
#include "velmor/Config.h"
#include "velmor/events/EnterType.h"
#include "velmor/facade/Features.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/library/UILibrary.h"
#include "velmor/module/net/AMF_Module.h"

namespace velmor {

BFacade::BFacade(std::string_view gatewayBase) {
    // Done before `startup`, which reads volumes and the gateway URL from `Config`.
    Config::reset(gatewayBase);
}

BFacade::~BFacade() {
    // May be the second call, since `shutDown` is public, so its steps have to bear repeating.
    shutDown();
    Factory::getInstance().clear();
}

void BFacade::shutDown() {
    end();
    CombatCallback::data.clear();
    clearRegistries();
}

void BFacade::startup() {
    // `initFactory` is virtual and so is called from here: from the constructor, a derived class's
    // override would not be reached.
    initFactory();
    initService();
    addFeatures(*this);
}

void BFacade::initFactory() {
    Factory& factory = Factory::getInstance();
    // One library under two roles: it is registered itself and also handed to the combat library.
    const auto formationLibrary = make<GameLibrary>();
    factory.createObj(ManagerType::characters, make<Characters>());
    factory.createObj(ManagerType::animation, make<AnimationManager>());
    factory.createObj(ManagerType::sfx, make<GSound>(Config::SFX_VOL));
    factory.createObj(ManagerType::music, make<GSound>(Config::DUB_VOL));
    factory.createObj(ManagerType::gameLibrary, formationLibrary);
    factory.createObj(ManagerType::combatLibrary, make<CombatLibrary>(formationLibrary));
    factory.createObj(ManagerType::UILibrary, make<UILibrary>());
}

void BFacade::initService() {
    Packer::MD5_KEY = build::kPacketKey;
    IService& socket = Factory::getInstance().createObj(ManagerType::socket, make<Service_SOCKET>());
    listen(socket, ServiceEvent::SYNC, [](const Packet& packet) { send(SOCKET_RESULT, packet); });
    listen(socket, ServiceEvent::SUCCESS, [] { send(ASK_SOCKET_LOGIN); });

    IService& amf = Factory::getInstance().createObj(ManagerType::amf, make<Service_AMF>());
    listen(amf, ServiceEvent::AMF_RESULT, [](const Value& envelope) { send(WEB_RESULT, envelope); });
    // A fault names its method, so that one call fails. An error names none, and goes to
    // `removeAll`.
    listen(amf, ServiceEvent::AMF_FAULT, [](const std::string& method) { proxy<model::AMF_Module>().fail(method); });
    listen(amf, ServiceEvent::AMF_ERROR, [] { proxy<model::AMF_Module>().removeAll(); });
    // Connects after the listeners are in place, so that no event raised by connecting goes
    // unheard.
    amf.connect(Config::LIVE_AMF_URL);
}

}  // namespace velmor
