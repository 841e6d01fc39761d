#include <gmock/gmock.h>

#include "component/GPopup.h"
#include "core/sound/GSound.h"
#include "core/text/Langage.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Window.h"
#include "platform/loop/Diagnostics.h"
#include "velmor/GameLayer.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/facade/Velmor.h"
#include "velmor/facade/WholeApp.h"
#include "velmor/login/LoginRoadTest.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/base/BaseMediator.h"
#include "velmor/mediator/loading/LoadingMediator.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/staticData/StaticObj.h"
#include "velmor/module/wipeOut/WipeOutBase.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = ChannelAnswer;

class AppTest : public testing::Test, protected WholeApp, protected Notifier {
protected:
    // Steps the loop until the condition holds, letting the server settle before each step. The
    // limit is 30000 on the loop's own clock, and passing it throws, so a condition that never
    // comes true fails the test instead of hanging it.
    template <class Condition>
    void playUntil(Condition isMet) {
        for (const double end = loop.now() + 30000; !isMet(); loop.step()) {
            if (loop.now() > end) throw std::runtime_error("waited in vain");
            server.settle();
        }
    }
    void play(double milliseconds) {
        // The end is fixed when the lambda is made; worked out inside the body, it would move
        // along with the clock.
        playUntil([this, end = loop.now() + milliseconds] { return loop.now() >= end; });
    }
    // Waits for the mediator to be registered, which says nothing of whether its view has finished
    // opening.
    void await(std::string_view mediator) {
        playUntil([mediator] { return Facade::current().retrieveMediator(mediator) != nullptr; });
    }

    long timesAsked(std::string_view what) const { return std::ranges::count(channel.asked, what); }
    void pressBack() { window.stage().dispatch(KEY_DOWN, {Key::Back}); }
    static std::string_view screen() { return hub<ScreenRegistry>().activeScreen(); }
    static GameLayer& root() { return Manager::gameManager().getGameLayer(); }
    static IService& socket() { return Manager::require(ManagerType::socket); }
    static int busyCount() {
        return dynamic_cast<LoadingMediator&>(*Facade::current().retrieveMediator(MediatorEvent::LoadingMediator))
            .busyCount();
    }
    // A log that cannot be read counts as empty, so comparing with "" also passes when no error
    // was ever written.
    std::string errorLog() const { return files::read(FileDirectory::errorLog()).value_or(""); }

    void launch() {
        // The answer is given only after the app has asked for it.
        playUntil([this] { return timesAsked("init") > 0; });
        channel.answer(Answer::kInit, Answer::kSuccess);
    }
    // Goes as far as sending the role login and does not wait for its outcome, so that a test can
    // put a logout in between. Needs the channel's init to have been answered.
    void askRoleLogin() {
        send(USER_LOGIN, {"QN"});
        channel.answer(Answer::kLogin, Answer::kSuccess);
        await(MediatorEvent::ServerMediator);
        play(200);
        send(SERVER_LOGIN, {.token = "veteran", .rid = 1001, .serverID = 1});
    }
    void signIn() {
        askRoleLogin();
        await(MediatorEvent::HallMediator);
    }
    void reachHall() {
        launch();
        signIn();
        play(1000);
    }
};

// Back reaches the channel only once the channel is ready. While one question is open a second
// press is ignored, and the answer to stay arms the key again, so the count goes 0, 1, 1, 2.
TEST_F(AppTest, BackAsksOnceAtATimeAndIsNeverLeftDisarmed) {
    loop.step();
    pressBack();  // before the texts
    playUntil([this] { return timesAsked("init") > 0; });
    pressBack();  // before the channel is ready
    channel.answer(Answer::kInit, Answer::kSuccess);
    EXPECT_EQ(timesAsked("exit"), 0);

    pressBack();
    pressBack();
    EXPECT_EQ(timesAsked("exit"), 1);
    channel.answer(Answer::kExit, Answer::kStayInApp);
    pressBack();
    EXPECT_EQ(timesAsked("exit"), 2);
}

TEST_F(AppTest, APauseMutesAndAResumeBringsBackTheStoredVolumes) {
    // Read anew at each call, the effects' volume first and the music's second.
    const auto volumes = [] { return std::pair{Manager::sfx().vol(), Manager::music().vol()}; };
    // The managers are not set up yet, so a pause this early must neither fail nor leave a mute
    // behind.
    window.setActive(false);  // before start-up
    CookieStore::put("music_vol", 0);
    loop.step();
    window.setActive(true);
    EXPECT_EQ(volumes(), std::pair(0.5, 0.0));
    // The mute must not be written to the store, as a resume takes its volumes from there.
    EXPECT_EQ(CookieStore::GetValue("sfx_vol"), 0.5);

    CookieStore::put("music_vol", 0.2);
    window.setActive(false);
    EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
    window.setActive(true);
    EXPECT_EQ(volumes(), std::pair(0.5, 0.2));
}

TEST_F(AppTest, TheSharedObjectsAreRegisteredInTheirOrderWithTheShellControllerBeforeTheTransports) {
    namespace id = ManagerType;
    const Factory& registry = Factory::getInstance();
    // The amf object is the last in the expected order, so once it is there the others have been
    // registered.
    playUntil([&] { return registry.getObj(id::amf) != nullptr; });
    // Objects are compared by address, so a second instance or a change of order fails the test.
    const std::vector<const void*> expected{registry.getObj(id::characters),  registry.getObj(id::animation),
                                            registry.getObj(id::sfx),         registry.getObj(id::music),
                                            registry.getObj(id::gameLibrary), registry.getObj(id::combatLibrary),
                                            registry.getObj(id::UILibrary),   registry.getObj(id::gameManager),
                                            registry.getObj(id::socket),      registry.getObj(id::amf)};
    std::vector<const void*> registered;
    for (const auto& object : registry.list()) registered.push_back(object.get());
    EXPECT_EQ(registered, expected);
    EXPECT_FALSE(registry.getObj(id::resource));
}

TEST_F(AppTest, TheErrorLogHoldsTheLastErrorAndTheRunGoesOn) {
    // Both tasks throw within the one step below. The first error must not keep the second task
    // from running, and the second error replaces the first in the log.
    for (const char* message : {"first", "second"}) {
        loop.post(detached([message] { throw std::runtime_error(message); }));
    }
    loop.step();
    EXPECT_EQ(errorLog(), "roleID:0    errorID:0      name:std::runtime_error     message:second   stacktrace:");
    // A system error's code goes into errorID, here 13 for permission denied, where the plain
    // runtime error above gave 0.
    loop.post(detached([] { throw std::system_error(std::make_error_code(std::errc::permission_denied), "saving"); }));
    loop.step();
    EXPECT_EQ(errorLog(),
              "roleID:0    errorID:13      name:std::system_error     message:saving: Permission denied   "
              "stacktrace:");
    EXPECT_TRUE(Facade::current().retrieveMediator(MediatorEvent::AlertMediator));
}

TEST_F(AppTest, APauseAsksForTheStaminaReminderAndAResumeReconnects) {
    constexpr int kReminder = 100;
    reachHall();
    const int full = Config::getGameConfig("InitStamina");
    // With stamina full there is nothing to wait for, so the pause must set no reminder.
    playerRole()->Stamina->Num = full;
    window.setActive(false);
    EXPECT_FALSE(device.reminders().contains(kReminder));
    window.setActive(true);

    playerRole()->Stamina->Num = full - 60;
    window.setActive(false);
    const Reminder reminder = device.reminders().at(kReminder);
    // The wall clock is in milliseconds and the reminder in seconds, hence the division. Being 60
    // short, the reminder is due 60 times the seconds that Param1 gives for one point.
    EXPECT_EQ(reminder.timestamp - toInt64(loop.wallTime() / 1000),
              60 * Config::getCoefConfig("Restore_Stamina")->Param1);
    EXPECT_EQ(reminder.message, tr(3465));

    // The connection is cut while the app is paused, so only the resume can bring it back.
    socket().close();
    window.setActive(true);
    EXPECT_FALSE(device.reminders().contains(kReminder));
    playUntil([] { return socket().connected(); });
}

TEST_F(AppTest, WhatViewsRaiseOpensItsScreenPopupOrAlert) {
    reachHall();
    // The notes are raised from the active screen and bubble up, as they would from a view inside
    // it.
    DisplayObject& hall = *root().uiLayer()->activeScreen();
    hall.bubble(VIEW_ITEM_DETAIL, 10006);
    EXPECT_TRUE(Facade::current().retrieveMediator(MediatorEvent::DetailInfoMediator));
    hall.bubble(GO_TO_TOPUP);
    EXPECT_TRUE(Facade::current().retrieveMediator(MediatorEvent::TopupMediator));
    // Counted just before the alert, since the popups opened above may still be there.
    const int popups = root().popupLayer()->numChildren();
    raiseAlert(hall, {AlertEvent::GO_TOPUP, "Too dear"});
    EXPECT_GT(root().popupLayer()->numChildren(), popups);
    hall.bubble(GO_TO_MALL);
    await(MediatorEvent::MallMediator);
    EXPECT_EQ(errorLog(), "");
}

TEST_F(AppTest, RoutesLeaveBehindOnlyWhatTheirRowsSay) {
    reachHall();
    // Looked up at each call: the same mediator means that the hall stayed open, another one that
    // it was opened anew.
    const auto hallNow = [] { return Facade::current().retrieveMediator(MediatorEvent::HallMediator); };
    const auto closeView = [](std::string_view mediator) {
        dynamic_cast<GPopup&>(dynamic_cast<BaseMediator&>(*Facade::current().retrieveMediator(mediator)).container())
            .remove();
    };
    // Lists the types of the routes stored for the end of a fight, in order.
    const auto returnsTo = [] {
        std::vector<std::string> routes;
        for (const Notification& route : CombatCallback::data) routes.push_back(route.body<EnterRequest>()->type);
        return routes;
    };

    // The backpack keeps its way back and opens the hall anew; the formation popup drops its own.
    auto hall = hallNow();
    enter(EnterType::FORMATION);
    await(MediatorEvent::FormationMediator);
    closeView(MediatorEvent::FormationMediator);
    // Time for the popup to close and for any way back to open its screen.
    play(500);
    EXPECT_EQ(hallNow(), hall);
    enter(EnterType::BACKPACK);
    closeView(MediatorEvent::BackpackMediator);
    play(500);
    EXPECT_NE(hallNow(), hall);
    EXPECT_TRUE(hallNow());

    // The sweep's model lives as long as its popup.
    enter(EnterType::WIPEOUT, {.barrier_id = 1101});
    EXPECT_TRUE(Facade::current().retrieveProxy(model::WipeOutBase::NAME));
    closeView(MediatorEvent::WipeOutMediator);
    play(500);
    EXPECT_FALSE(Facade::current().retrieveProxy(model::WipeOutBase::NAME));

    // The tower becomes where fights return to, until the friend list sends them home.
    enter(EnterType::TOWER);
    await(MediatorEvent::TowerMediator);
    EXPECT_THAT(returnsTo(), ElementsAre(EnterType::TOWER.name));
    enter(EnterType::FRIEND);
    EXPECT_THAT(returnsTo(), IsEmpty());

    // The message log's route opens nothing, marks the log read and leaves no busy popup.
    auto& unread = proxy<model::StaticData>().staticObj()->newMassageCount;
    // Set to a value other than 0, so that the check below can tell a log marked as read from one
    // that was never touched.
    unread = 3;
    enter(EnterType::COMBAT_RECORD_LIST);
    play(1000);
    EXPECT_EQ(unread, 0);
    EXPECT_EQ(busyCount(), 0);
    EXPECT_EQ(errorLog(), "");
}

// Logs out with as much as possible half done: a way back to the hall stored, a screen still
// loading, the socket connecting and a return route set. None of it may reopen a screen, keep the
// busy popup up or survive into the next login.
TEST_F(AppTest, ALogoutAtAnAwkwardMomentEndsOnTheLoginScreenAndTheNextLoginWorks) {
    reachHall();
    enter(EnterType::BACKPACK);  // which leads back to the hall
    enter(EnterType::SMITHY);    // which is still loading and asking
    socket().connect(Config::SOCKET_URL, Config::PORT);
    CombatCallback::data = {routeTo(EnterType::TOWER)};
    channel.answer(Answer::kLogout, Answer::kSuccess);
    // Gives late loads and replies the time to arrive, as those are what could disturb the login
    // screen.
    play(1000);

    EXPECT_EQ(screen(), MediatorEvent::LoginMediator.name);
    EXPECT_EQ(root().popupLayer()->numChildren() + root().topLayer()->numChildren(), 0);
    EXPECT_EQ(busyCount(), 0);
    EXPECT_FALSE(socket().connected());
    EXPECT_THAT(proxy<model::CardList>().getCardList(), IsEmpty());
    EXPECT_TRUE(CombatCallback::data.empty());

    signIn();
    // The logout closed the socket, so the second login has to open it again.
    playUntil([] { return socket().connected(); });
    EXPECT_THAT(Manager::music().playing(), ElementsAre("hallMusic"));
    EXPECT_EQ(errorLog(), "");
}

TEST_F(AppTest, ARoleLoginThatALogoutOvertakesOpensNoHall) {
    launch();
    askRoleLogin();
    channel.answer(Answer::kLogout, Answer::kSuccess);
    // The reply to the role login may arrive in this time, and by then it must create no player
    // and open no hall.
    play(1000);
    EXPECT_EQ(screen(), MediatorEvent::LoginMediator.name);
    EXPECT_FALSE(playerRole());
    EXPECT_EQ(busyCount(), 0);
}

TEST_F(AppTest, ALogoutInAFightSilencesIt) {
    reachHall();
    enter(EnterType::PKBARRIER, {.barrier_id = 1101});
    await(MediatorEvent::CombatMediator);
    // Waits for a walking sound, so that the logout has a running effect to silence.
    playUntil([] { return std::ranges::count(Manager::sfx().playing(), "walk") > 0; });
    channel.answer(Answer::kLogout, Answer::kSuccess);
    // Long enough for steps the fight had already scheduled to come due and show whether they play
    // or open anything.
    play(8000);

    EXPECT_EQ(screen(), MediatorEvent::LoginMediator.name);
    EXPECT_THAT(Manager::music().playing(), ElementsAre("hallMusic"));
    EXPECT_THAT(Manager::sfx().playing(), IsEmpty());
    // Put away by the logout itself, not by the model's clearing.
    EXPECT_FALSE(proxy<model::Combat>().hasBattlefield());
    EXPECT_EQ(proxy<model::Combat>().groupID(), 0);
    EXPECT_EQ(errorLog(), "");
}

TEST_F(AppTest, ARestartWipesTheScreenAndOpensTheLoginScreenOnce) {
    reachHall();
    enter(EnterType::CARDLIST);
    int opened = 0;
    // Other lifecycle steps of the login screen are reported here too, so only its creation is
    // counted.
    app.listen(root(), lifecycleOf(MediatorEvent::LoginMediator),
               [&](Lifecycle step) { opened += step == Lifecycle::create; });

    send(RESTART_GAME);
    // Checked without a loop step in between: the screen and the player must be gone as soon as
    // send returns.
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(playerRole());
    // The restart asks the channel to start again, and the login screen waits for this answer.
    channel.answer(Answer::kInit, Answer::kSuccess);
    EXPECT_EQ(opened, 1);
    signIn();
    EXPECT_EQ(errorLog(), "");
}

}  // namespace
}  // namespace velmor
