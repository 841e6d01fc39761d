/*
 * Connects the view tree to the notification system and walks the app to the login screen. `init`
 * registers listeners on the root layer and on the stage, which turn events into notifications or
 * into requests to enter a screen. After a delay the road runs through the background image, the
 * login assets, the SDK's initialisation and the login screen, each step started by the callback
 * of the one before. Pausing and resuming mute the two sound channels and bring back their stored
 * volumes.
 */
#include "velmor/GameManager.h"

#include <fmt/format.h>

#include "component/ComponentEvent.h"
#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/FlashError.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "core/utils/CookieStore.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"
#include "platform/loop/Diagnostics.h"
#include "velmor/Config.h"
#include "velmor/GameLayer.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/MallEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/SoundCommandEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/mediator/alert/AlertMediator.h"
#include "velmor/module/sdk/ISDK.h"

namespace velmor {
namespace {

constexpr double kBackgroundDelay = 500;

// Writes the initial value on the first read, so a later change of the default does not reach a
// player who already has a cookie. A stored 0 is kept as a choice, since only a missing key counts
// as unset.
double storedVolume(std::string_view key, double initial) {
    if (!CookieStore::contains(key)) CookieStore::put(key, initial);
    return CookieStore::GetValue(key).asNumber();
}

void showDetail(route::Detail detail) {
    enter(EnterType::DETAILINFO, std::move(detail));
}

}  // namespace

// The root is stored first because every route method dereferences it, and two of them also its
// stage.
void GameManager::init(GameLayer& root) {
    root_ = &root;
    routeAlerts();
    routeSounds();
    routeNavigation();
    routeDetails();
    after(kBackgroundDelay, &GameManager::loadBackground);
}

// The topic is captured by value since the listener runs long after this call has returned; the
// event's data is passed on unchanged.
template <class Data>
void GameManager::forward(EventDispatcher& source, EventType<Data> event, Topic<Data> topic) {
    listen(source, event, [topic](const Data& data) { send(topic, data); });
}

void GameManager::routeAlerts() {
    // The name of an alert kind doubles as its event type. All kinds end in one topic, so a new
    // kind gets through once `kindsOfViews` lists it.
    for (const AlertKind kind : AlertMediator::kindsOfViews()) {
        forward(*root_, EventType<AlertRequest>{kind.name}, ALERT_SHOW_VIEW);
    }
    listen(*root_->stage(), FLASH_ERROR,
           [](const std::string& text) { send(WEB_REQUEST, {.protocol = Protocol_AMF::flashError, .data = {text}}); });
}

void GameManager::routeSounds() {
    forward(*root_, SoundEvent::PlaySfx, PLAY_SFX);
    forward(*root_, SoundEvent::PlayMusic, PLAY_MUSIC);
    forward(*root_, SoundEvent::StopSfx, STOP_SFX);
    forward(*root_, SoundEvent::StopMusic, STOP_MUSIC);
}

void GameManager::routeNavigation() {
    listen(*root_, SEND_BACK_ROUTE, [](const Notification& backRoute) { send(backRoute); });
    listen(*root_, GO_TO_MALL, [] { enter(EnterType::MALL); });
    listen(*root_, GO_TO_TOPUP, [] { enter(EnterType::TOPUP); });
    // Heard on the stage, unlike the other navigation events, so the root must already be attached
    // when this runs.
    forward(*root_->stage(), VIEW_BUY_ITEM, BUY_ITEM);
}

// Seven kinds of event lead to one detail screen. An owned piece and its definition share the type
// `equip`, and cards likewise share `card`; which field is filled tells them apart.
void GameManager::routeDetails() {
    using enum route::Detail::Type;
    listen(*root_, VIEW_EQUIP_DETAIL,
           [](const Ref<model::EquipObj>& piece) { showDetail({.type = equip, .equipObj = piece}); });
    listen(*root_, VIEW_ITEM_DETAIL, [](int id) { showDetail({.type = item, .id = id}); });
    listen(*root_, VIEW_CARD_DETAIL,
           [](const Ref<model::CardObj>& shown) { showDetail({.type = card, .cardObj = shown}); });
    listen(*root_, VIEW_CONFIG_EQUIP_DETAIL,
           [](const Ref<model::ConfigEquipObj>& shown) { showDetail({.type = equip, .configEquipObj = shown}); });
    listen(*root_, VIEW_CONFIG_CARD_DETAIL,
           [](const Ref<model::ConfigCardObj>& shown) { showDetail({.type = card, .configCardObj = shown}); });
    listen(*root_, VIEW_HELP_DETAIL, [](const std::string& text) { showDetail({.type = help, .text = text}); });
    listen(*root_, VIEW_BUFF_DETAIL, [](int id) { showDetail({.type = buff, .id = id}); });
    listen(*root_, VIEW_GIFT_DETAIL, [](int id) { showDetail({.type = gift, .id = id}); });
}

void GameManager::loadBackground() {
    ILibrary& library = Manager::uiLibrary();
    library.enqueue(GetResourcePath::getFile(std::string(Config::UI_PATH) + "/login_background.jpg"));
    // Reports below 1 are only logged, 0.4 as "40%". At 1 the queue is done and the image can be
    // looked up by name.
    library.loadQueue(owned([this](double progress) {
        trace(fmt::format("login background loaded: {:.0f}%", progress * 100));
        if (progress >= 1) loadAssets();
    }));
}

void GameManager::loadAssets() {
    root_->uiLayer()->addChild(ComponentFactory::getImage("login_background"));
    // `login` travels along as the callback, so the SDK is not started from here directly.
    send(INIT_LOGIN, owned(&GameManager::login));
}

void GameManager::login() {
    auto& sdk = proxy<model::ISDK>();
    // Listening comes before `init`, or an SDK that reports at once would go unheard.
    listen(sdk, model::ISDK::INIT, &GameManager::openLoginScreen);
    sdk.init();
}

void GameManager::openLoginScreen() {
    enter(EnterType::LOGIN);
}

void GameManager::activate() {
    send(GAME_PROCESS, GameProcess::activate);
    applyStoredVolumes();
}

// The zeros must stay out of the volume cookies, because `activate` reads the player's own volumes
// back from there.
void GameManager::deactivate() {
    send(GAME_PROCESS, GameProcess::deactivate);
    send(SOUND_VOL, {SoundType::sfx, 0});
    send(SOUND_VOL, {SoundType::music, 0});
}

void GameManager::applyStoredVolumes() {
    // Without cookies, effects start at 0.5 and music at 0.2; the music default is the constant
    // named `DUB_VOL`.
    send(SOUND_VOL, {SoundType::sfx, storedVolume(volumeCookie(SoundType::sfx), Config::SFX_VOL)});
    send(SOUND_VOL, {SoundType::music, storedVolume(volumeCookie(SoundType::music), Config::DUB_VOL)});
}

void GameManager::removeAllUI() {
    root_->removeChildAll();
}

}  // namespace velmor
