/*
 * Checks login from the start of the app to the hall, including failures, maintenance, test
 * accounts and logout. The channel and the game server each have a part: the channel has to report
 * initialisation and then login, after which the server supplies user data, files and the list of
 * servers. signIn plays that sequence, and tests change the outcome beforehand through
 * server.control or the channel's account. Results are read from the recorded routes, alerts,
 * server calls and channel requests.
 */
#include <gmock/gmock.h>

#include "core/text/Langage.h"
#include "core/utils/DateUtil.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/LoginEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/login/LoginRoadTest.h"
#include "velmor/module/sdk/ISDK.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/user/User.h"
#include "velmor/sdk/SDK_ANDROID.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using Answer = ChannelAnswer;

class Login : public LoginRoadTest {
protected:
    Login() {
        facade.listen(sdk, model::ISDK::INIT, [this] { ++inits; });
        facade.listen(sdk, model::ISDK::CANCEL, [this] { ++cancels; });
    }

    // The channel's initialisation has to be answered before USER_LOGIN, which is otherwise
    // refused with a warning. The short first run lets the settings arrive.
    void signIn() {
        facade.send(WEB_REQUEST, {.protocol = Protocol_AMF::getInitInfo});
        play(100);
        channel.answer(Answer::kInit, Answer::kSuccess);
        facade.send(USER_LOGIN, {"QN"});
        channel.answer(Answer::kLogin, Answer::kSuccess);
        play();
    }

    bool hasTaken(std::string_view route) const {
        // Looks through all routes since the start of the test, so a match does not mean that it
        // was the latest one.
        return std::any_of(routes.begin(), routes.end(), [&](const EnterRequest& each) { return each.type == route; });
    }
    model::User& user() { return facade.proxy<model::User>(); }

    model::ISDK& sdk = facade.proxy<model::ISDK>();
    const std::vector<EnterRequest>& routes = record(ENTER);
    int inits = 0;
    int cancels = 0;
};

TEST_F(Login, StartUpReportsTheLastErrorOnceAndAsksForTheSettingsUntilTheyCome) {
    files::write(FileDirectory::errorLog(), "roleID:0");
    server.control("fail config.getInfo");
    int done = 0;
    facade.send(INIT_LOGIN, facade.owned([&] { ++done; }));
    play();
    EXPECT_EQ(calls("user.flashError"), Value::List{Value::list({"roleID:0"})});
    // Emptied once it has been sent, so the next start does not report the same error again.
    EXPECT_EQ(files::read(FileDirectory::errorLog()), "");
    expectAlert(AlertEvent::WARNING_TIPS, tr(2018));
    EXPECT_EQ(calls("config.getInfo").size(), 1u);
    EXPECT_EQ(done, 0);

    alerts.back().onLeave();
    // The result is handed in directly, without running the loop, to complete the start-up with a
    // reply that holds no data.
    facade.send(WEB_RESULT, Value::map({{"command", "config.getInfo"}, {"data", Value::list()}}));
    EXPECT_EQ(done, 1);  // even with empty data
}

TEST_F(Login, TheChannelIsInitialisedUntilItSucceedsAndEveryExitIsAnswered) {
    sdk.init();
    // The channel is not ready, so this request is not passed on to it; it is answered at once
    // with CANCEL.
    sdk.exit();
    facade.send(USER_LOGIN, {"QN"});
    expectAlert(AlertEvent::WARNING_TIPS, "尚未成功初始化，不能登录。");
    // Each failure makes the game ask again, which gives three requests with the first. INIT is
    // sent only on the success.
    for (const int code : {-1, -1, 0}) channel.answer(Answer::kInit, code);
    EXPECT_EQ(inits, 1);

    // The first two codes leave the game running and send CANCEL; -702 releases the channel and
    // quits.
    for (const int code : {-703, 77, -702}) {
        EXPECT_FALSE(loop.isQuitting());
        sdk.exit();
        channel.answer(Answer::kExit, code);
    }
    // One from the exit before initialisation, and one each for -703 and 77.
    EXPECT_EQ(cancels, 3);
    EXPECT_THAT(channel.asked, ElementsAre("init", "init", "init", "exit", "exit", "exit", "release"));
    EXPECT_TRUE(loop.isQuitting());
}

TEST_F(Login, ABuildWithoutAChannelAsksItsOwnExitQuestion) {
    SDK_ANDROID plain;
    facade.listen(plain, model::ISDK::CANCEL, [this] { ++cancels; });
    plain.exit();
    expectAlert(AlertEvent::WHETHER, tr(3334));
    // Both answers are tried on the same recorded alert: leaving it cancels, and yes quits.
    alerts.back().onLeave();
    EXPECT_EQ(cancels, 1);
    alerts.back().onYes();
    EXPECT_TRUE(loop.isQuitting());
}

TEST_F(Login, FailuresAreShownAndAClosedWindowIsNot) {
    // Closing the window is the player's choice, so no alert follows, unlike with the failure code
    // below.
    channel.answer(Answer::kLogin, Answer::kLoginClosed);
    EXPECT_TRUE(alerts.empty());
    channel.answer(Answer::kLogin, -9);
    expectAlert(AlertEvent::WARNING_TIPS, "登录失败");

    server.control("fail user.getInfo");
    signIn();
    // The second alert of the test; the first came from the failed channel login above.
    EXPECT_EQ(alerts.at(1).text, "登录失败,请重新登陆");
    EXPECT_TRUE(calls("config.getVersion").empty());
}

TEST_F(Login, MaintenanceStopsAllButTheListedAccounts) {
    server.control("maintenance Back soon");
    signIn();
    expectAlert(AlertEvent::EXIT, "Back soon");
    EXPECT_TRUE(calls("config.getVersion").empty());

    // Maintenance is still on. The account is now listed and gets through, but it does not become
    // a test user by that.
    server.control("maintainer veteran");
    signIn();
    EXPECT_TRUE(hasTaken("SERVERLIST"));
    EXPECT_FALSE(user().userObj()->isTestUser);
}

TEST_F(Login, ATestAccountUsesTheTestServerUntilItLogsOut) {
    server.control("maintenance Back soon");
    server.control("tester veteran");
    signIn();
    EXPECT_TRUE(hasTaken("SERVERLIST"));
    EXPECT_TRUE(user().userObj()->isTestUser);
    // Being a test account changes the address for later calls as well, which is why the logout
    // has to restore it.
    EXPECT_EQ(Config::ROOT_URL, server.gateway() + "test/amf.php");

    facade.send(ROLE_LEAVE);
    EXPECT_EQ(channel.asked.back(), "logout");
    // ROLE_LEAVE only asks the channel. The address and the route change when the channel
    // confirms.
    channel.answer(Answer::kLogout, Answer::kSuccess);
    EXPECT_EQ(Config::ROOT_URL, server.gateway() + "amf.php");
    EXPECT_TRUE(hasTaken("LOGIN"));
}

TEST_F(Login, ALogoutDuringTheUpdateEndsIt) {
    loadTables();
    facade.send(INIT_USER_INFO, {"QN", "veteran"});
    facade.send(LOAD_ASSETS);
    // The loop has not run since LOAD_ASSETS, so the logout meets an unfinished update, whose late
    // replies must not lead on to the server list.
    channel.answer(Answer::kLogout, Answer::kSuccess);
    play();
    EXPECT_TRUE(calls("user.getServerList").empty());
}

TEST_F(Login, AReplyWithoutARoleLeadsBackToTheServers) {
    signIn();
    // A session key without role data: the player object must stay unset and the hall must not
    // open.
    facade.send(ROLE_LOGIN, Value::map({{"seesionKey", "key"}}));
    expectAlert(AlertEvent::WARNING_TIPS, tr(2018));
    EXPECT_FALSE(user().playerRoleObj());
    EXPECT_FALSE(hasTaken("HALL"));
}

TEST_F(Login, ANewRoleIsCreatedAndReachesTheHallWithAWeekOfReminders) {
    channel.account = "player";
    // Late on the last day of April, so the week of reminders crosses into May.
    dynamic_cast<VirtualClock&>(loop.clock()).setWall(DateUtil::getLocalTime({2026, 4, 30, 22, 15}));
    signIn();
    facade.send(SERVER_LOGIN, {"player", 0, 1});
    EXPECT_TRUE(hasTaken("RESGISTER_ROLE"));

    facade.send(WEB_REQUEST,
                {.protocol = Protocol_AMF::roleCreate, .data = {"player", "QN", "Ann", 10404, 1, 1, "22"}});
    play();
    const auto player = user().playerRoleObj();
    ASSERT_TRUE(player);
    EXPECT_TRUE(hasTaken("HALL"));
    // The role's id comes from the reply to its creation, so this login can only follow it.
    EXPECT_EQ(calls("user.login").at(0), Value::list({"player", "QN", player->Rid, "p_kr_qn_android"}));
    EXPECT_EQ(calls("30001").size(), 1u);
    EXPECT_EQ(
        channel.asked.back(),
        fmt::format(R"(loginGameRole{{"roleId":"{}","roleName":"Ann","roleLevel":"1","zoneId":1,"zoneName":"{}"}})",
                    player->Rid, player->ServerName));

    const auto timeOf = [&](int id) {
        // Timestamps are in seconds, and the date function takes milliseconds.
        return DateUtil::getGreenwichDateTime(device.reminders().at(id).timestamp * 1e3);
    };
    // Three reminders a day for seven days. Id 7 is day 7 / 3 = 2 and slot 7 % 3 = 1, so 30 April
    // plus two days at 18:00; id 20 is day 6 and slot 2, so 6 May at 21:00. Id 0 is set for 12:00
    // today although that has passed: counting starts with the current day.
    EXPECT_EQ(device.reminders().size(), 21u);
    EXPECT_EQ(timeOf(0), "2026-4-30 12:00");
    EXPECT_EQ(timeOf(7), "2026-5-2 18:00");
    EXPECT_EQ(timeOf(20), "2026-5-6 21:00");
}

}  // namespace
}  // namespace velmor
