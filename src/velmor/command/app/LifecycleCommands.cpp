/*
 * Handles the moments when the app pauses, resumes, changes account, restarts or quits. Pausing
 * and resuming matter only once there is a role: the first schedules a stamina reminder, the
 * second cancels it and asks for the socket again. Leaving an account takes what it needs from the
 * models, then empties them and closes the connection and the leftover views; a restart builds on
 * the same steps.
 */
#include "velmor/command/app/LifecycleCommands.h"

#include "core/IGameManager.h"
#include "core/Manager.h"
#include "core/text/Langage.h"
#include "platform/device/Device.h"
#include "platform/loop/Loop.h"
#include "service/IService.h"
#include "velmor/Config.h"
#include "velmor/command/combat/LeaveCombatCommand.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/AssetEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/chat/Chat.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/email/Email.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/login/LoginList.h"
#include "velmor/module/mall/Mall.h"
#include "velmor/module/net/AMF_Module.h"
#include "velmor/module/pay/PayList.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/sdk/ISDK.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/task/Task.h"
#include "velmor/module/user/User.h"
#include "velmor/module/vip/VIP.h"

namespace velmor {
namespace {

// Scheduling and cancelling must use the same id, or a resumed game would still deliver the
// reminder.
constexpr int kStaminaReminderId = 100;
constexpr int kTextStaminaFull = 3465;
constexpr int kTextReminderTitle = 3460;

// The fold over the comma operator empties the models strictly in the order in which they are
// listed.
template <class... Models>
void removeAllOf() {
    (Notifier::proxy<Models>().removeAll(), ...);
}

/// The models that hold the account's and the role's state. Those of the definitions keep them.
void emptyModelsOfTheRole() {
    using namespace model;
    // A new model that holds state of the role has to be added here, or the next account would see
    // the data of the last one.
    removeAllOf<Backpack, Barrier, CardList, Email, EquipList, Formation, Friend, Server, Task, User, Chat, Mall, VIP,
                StaticData, GameTimer, PayList, LoginList, Combat>();
}

}  // namespace

void ViewMemories::logout() const {
    for (const auto forget : forgetters_) forget();
}

void GameProcessCommand::execute(GameProcess process) {
    const auto role = playerRole();
    if (!role) return;
    // The stamina is read now because nothing counts it while the app is paused; the reminder is
    // computed ahead from this number.
    if (process == GameProcess::deactivate) return remindOfFullStamina(role->Stamina->Num);
    proxy<model::ISDK>().cancelLocalNotification(kStaminaReminderId);
    send(SOCKET_CONNECT, {Config::SOCKET_URL, Config::PORT});
}

// Works out when stamina will be full and schedules the notice for that moment. With a limit of
// 120, 100 points held and 300 seconds a point, 20 points are missing and the notice is due in
// 6000 seconds.
void GameProcessCommand::remindOfFullStamina(int stamina) {
    const double missing = Config::getGameConfig("InitStamina") - stamina;
    const auto restoring = Config::getCoefConfig("Restore_Stamina");
    // Stamina at or above the limit needs no notice, and without the coefficient row the time
    // cannot be computed.
    if (missing <= 0 || !restoring) return;
    const int secondsPerPoint = toInt(restoring->Param1);
    // The wall time is in milliseconds and the notice takes seconds, hence the division.
    const std::int64_t fullAt = toInt64(Loop::current().wallTime() / 1000) + toInt64(missing * secondsPerPoint);
    proxy<model::ISDK>().pushNotification(tr(kTextStaminaFull), fullAt, tr(kTextReminderTitle), 0, kStaminaReminderId);
}

void RemoveAllDataCommand::execute() {
    // Fetched before the models are emptied, since the asset update further down still has to name
    // the cards to drop.
    const auto team = proxy<model::Formation>().formationObj()->CardList;
    // The fight is given up while the role can still be read; after the models are emptied, its
    // combat flag is gone.
    if (const auto role = playerRole(); role && role->IsCombating) abandonFight();
    CombatCallback::data.clear();
    // Their replies would take the account that has just left into the hall.
    for (const auto method : {Protocol_AMF::roleLogin, Protocol_AMF::roleCreate}) {
        proxy<model::AMF_Module>().abandon(method);
    }
    emptyModelsOfTheRole();
    send(UPDATE_GAME_ASSETS, {.del = team});
    // Also one that is still connecting: it would come up for nobody, and the next role would never log in on it.
    service_SOCKET().close();
    removeMediator(MediatorEvent::TipsInfoMediator);
    removeMediator(MediatorEvent::GuideMediator);
    send(NET_LOADING_REMOVE_VIEW);
    // Memories that views keep outside the models are not covered by the emptying above, so they
    // are dropped separately.
    hub<ViewMemories>().logout();
}

void RestartGameCommand::execute() {
    Manager::gameManager().removeAllUI();
    Manager::gameManager().login();
    // The qualified name runs the shared clean-up; a plain `execute()` would call this method
    // again without end.
    RemoveAllDataCommand::execute();
}

void ExitGameCommand::execute() {
    proxy<model::ISDK>().exit();
}

void UpdateGameCommand::execute(const std::string& address) {
    Device::current().openUrl(address);
}

// Opens the daily check only when the introduction is done. While the guide or the role is
// missing, nothing opens.
void ShowAnnouncementCommand::execute() {
    const auto guide = proxy<model::StaticData>().guide();
    const auto role = playerRole();
    if (guide && role && guide->isIntroductionDone(role->GuideNum)) enter(EnterType::DAYCHECK);
}

void ShareCommand::execute(const ShareRequest& request) {
    proxy<model::ShareList>().share("WECHAT", {request.text, request.img_path});
}

}  // namespace velmor
