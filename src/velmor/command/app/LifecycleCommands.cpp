#include "velmor/command/app/LifecycleCommands.h"

#include "core/IGameManager.h"
#include "core/Manager.h"
#include "core/text/Langage.h"
#include "platform/device/Device.h"
#include "platform/loop/Loop.h"
#include "platform/mvc/Facade.h"
#include "service/IService.h"
#include "velmor/Config.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AssetEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/sdk/ISDK.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

constexpr int kStaminaReminderId = 100;
constexpr int kTextStaminaFull = 3465;
constexpr int kTextReminderTitle = 3460;

/// The models that hold the account's and the role's state, in the order in which they are emptied.
constexpr std::string_view kModelsOfTheRole[] = {
    "Backpack", "barrier", "CardList", "Email", "EquipList", "Formation", "Friend", "Server", "task",
    "User",     "Chat",    "Mall",     "vip",   "Config",    "GameTimer", "Pay",    "Login",  "combat",
};

}  // namespace

void ViewMemories::logout() const {
    for (const auto forget : forgetters_) forget();
}

void GameProcessCommand::execute(GameProcess process) {
    const auto role = playerRole();
    if (!role) return;
    if (process == GameProcess::deactivate) return remindOfFullStamina(role->Stamina->Num);
    proxy<model::ISDK>().cancelLocalNotification(kStaminaReminderId);
    send(SOCKET_CONNECT, {Config::SOCKET_URL, Config::PORT});
}

void GameProcessCommand::remindOfFullStamina(int stamina) {
    const double missing = Config::getGameConfig("InitStamina") - stamina;
    if (missing <= 0) return;
    const int secondsPerPoint = toInt(Config::getCoefConfig("Restore_Stamina")->Param1);
    const std::int64_t fullAt = toInt64(Loop::current().wallTime() / 1000) + toInt64(missing * secondsPerPoint);
    proxy<model::ISDK>().pushNotification(tr(kTextStaminaFull), fullAt, tr(kTextReminderTitle), 0, kStaminaReminderId);
}

void RemoveAllDataCommand::execute() {
    const auto team = proxy<model::Formation>().formationObj()->CardList;
    for (const std::string_view name : kModelsOfTheRole) {
        if (auto* module = dynamic_cast<model::IModule*>(Facade::current().retrieveProxy(name).get()))
            module->removeAll();
    }
    send(UPDATE_GAME_ASSETS, {.del = team});
    if (service_SOCKET().connected()) service_SOCKET().close();
    removeMediator(MediatorEvent::TipsInfoMediator);
    removeMediator(MediatorEvent::GuideMediator);
    send(NET_LOADING_REMOVE_VIEW);
    hub<ViewMemories>().logout();
}

void RestartGameCommand::execute() {
    Manager::gameManager().removeAllUI();
    Manager::gameManager().login();
    RemoveAllDataCommand::execute();
}

void ExitGameCommand::execute() {
    proxy<model::ISDK>().exit();
}

void UpdateGameCommand::execute(const std::string& address) {
    Device::current().openUrl(address);
}

void ShowAnnouncementCommand::execute() {
    const auto guide = proxy<model::StaticData>().guide();
    if (guide && guide->isIntroductionDone(playerRole()->GuideNum)) enter(EnterType::DAYCHECK);
}

void ShareCommand::execute(const ShareRequest& request) {
    proxy<model::ShareList>().share("WECHAT", {request.text, request.img_path});
}

}  // namespace velmor
