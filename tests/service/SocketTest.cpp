/*
 * Drives the client's socket service against a development server. The fixture signs role 7 in to
 * get a session key, tests send notifications through the facade, and run() lets both sides work.
 * Outcomes are read in two places: served() tells which packets the server handled and with what
 * result, and heard collects the texts that reached the client's handler for the echo.
 */
#include "core/Manager.h"
#include "service/Service_SOCKET.h"
#include "support/OnlineTest.h"
#include "velmor/Config.h"
#include "velmor/command/net/PacketTable.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/server/Server.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

constexpr int kAskEcho = 30100;
constexpr int kRetEcho = 40100;

devserver::Services echoServices() {
    devserver::Services services;
    services.method("test.login", [](devserver::Call& call) { return call.signIn(7, "account", 2); });
    // An accepted echo sends three packets, of which role 7 should hear one. The broadcast
    // announces 999 bytes of text and brings none, so readString throws before anything is
    // recorded; the last packet goes to role 8. A rude text ends the call with result 9 before any
    // of them is sent.
    services.packet(kAskEcho, [](devserver::Call& call, GByteArray& body) {
        const std::string text = body.readString();
        devserver::require(text != "rude", 9);
        call.broadcast({kRetEcho, {{GByteType::SHORT, 0}, {GByteType::INT, 999}}});  // a text that is cut short
        call.push(call.roleId(), {kRetEcho, {{GByteType::SHORT, 0}, {GByteType::STRING, text}}});
        call.push(8, {kRetEcho, {{GByteType::SHORT, 0}, {GByteType::STRING, "for another role"}}});
    });
    return services;
}

class SocketTest : public OnlineTest {
protected:
    SocketTest() : OnlineTest(echoServices()) {
        hub<PacketTable>().add(kRetEcho, [this](GByteArray& stream) { heard.push_back(stream.readString()); });
    }

    // Connects and gives the link time to open before it sends the login by hand. The tests that
    // call this create no user model, so each 30001 they find in served() comes from here.
    void logIn(int roleId, const std::string& key) {
        facade.send(SOCKET_CONNECT, {Config::SOCKET_URL, Config::PORT});
        run();
        facade.send(SOCKET_REQUEST, {30001,
                                     {{GByteType::STRING, "account"},
                                      {GByteType::UINT, roleId},
                                      {GByteType::UINT, 2},
                                      {GByteType::STRING, key}}});
        run();
    }

    void say(const char* text) {
        facade.send(SOCKET_REQUEST, {kAskEcho, {{GByteType::STRING, text}}});
        run();
    }

    IService& socket = Manager::require(ManagerType::socket);
    const std::string key = server.backend().call("test.login").data.asText();
    std::vector<std::string> heard;
};

TEST_F(SocketTest, EveryNewLinkLogsTheRoleInOnce) {
    const model::Rows<model::ConfigExpObj> levels;
    const model::Dict<model::RankHonourObj> ranks;
    const auto player = make<model::RoleObj>(levels, ranks);
    player->Uid = "account";
    player->Rid = 7;
    facade.proxy<model::User>().createUser()->roleObj = player;
    facade.proxy<model::Server>().setLoginServerID(2);
    Config::SESSIONKEY = key;

    // The second connect finds a live link and must not log in again, hence a single 30001. After
    // the cut, the lost line opens a new link, which logs in by itself, but the line is not sent.
    for (int i = 0; i < 2; ++i) {
        facade.send(SOCKET_CONNECT, {Config::SOCKET_URL, Config::PORT});
        run();
    }
    EXPECT_EQ(served(), "30001=0");
    server.control("cut");
    run();
    say("lost");
    EXPECT_EQ(served(), "30001=0 30001=0");
}

TEST_F(SocketTest, OnlyWholeSuccessfulPacketsReachTheirRow) {
    logIn(7, key);
    say("rude");
    say("你好");
    EXPECT_EQ(served(), "30001=0 30100=9 30100=0");
    EXPECT_EQ(heard, std::vector<std::string>{"你好"});
}

TEST_F(SocketTest, TheServerChecksSessionsAndDigests) {
    logIn(7, "guess");
    logIn(8, key);
    say("hello");
    EXPECT_EQ(served(), "30001=2035 30001=2035 30100=2035");

    Packer::MD5_KEY = "another-key-0000";
    logIn(7, key);
    EXPECT_EQ(server.callCount(), 3U);
    EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, TheLogHoldsNoFieldValues) {
    std::string log;
    loop.listen(socket, ServiceEvent::LOG, [&](const std::string& line) { log += line + "\n"; });
    logIn(7, key);
    say("s3cret");
    EXPECT_NE(log.find("30001"), std::string::npos);
    for (const std::string& value : {key, std::string("account"), std::string("s3cret")}) {
        EXPECT_EQ(log.find(value), std::string::npos) << value;
    }
}

TEST_F(SocketTest, ALineSentAfterACutInMidFrameIsLostAndOpensACleanLink) {
    logIn(7, key);
    server.control("cut midframe");
    run();
    EXPECT_FALSE(socket.connected());

    say("lost");
    EXPECT_TRUE(socket.connected());
    logIn(7, key);
    say("again");
    EXPECT_EQ(heard, std::vector<std::string>{"again"});
}

TEST_F(SocketTest, NothingOfAClosedLinkIsHeard) {
    logIn(7, key);
    facade.send(SOCKET_REQUEST, {kAskEcho, {{GByteType::STRING, "late"}}});
    // No frame of the loop runs between the request and the close, so an answer has had no chance
    // to be delivered yet.
    server.settle();
    socket.close();
    run();
    EXPECT_TRUE(heard.empty());
}

TEST_F(SocketTest, EachConnectMakesThreeAttempts) {
    int attempts = 0;
    int errors = 0;
    loop.listen(socket, ServiceEvent::LOG,
                [&](const std::string& line) { attempts += line.starts_with("connecting to"); });
    loop.listen(socket, ServiceEvent::SOCKET_ERROR, [&] { ++errors; });
    // The second round shows that the attempts are counted afresh: after it there are 6 attempts
    // and 2 errors in total.
    for (int round = 1; round <= 2; ++round) {
        socket.connect("127.0.0.1", 9);
        run(500);
        EXPECT_EQ(attempts, 3 * round);
        EXPECT_EQ(errors, round);
    }
}

TEST_F(SocketTest, AnArmedHeartbeatFollowsTheServersLastWord) {
    dynamic_cast<Service_SOCKET&>(socket).callbacktime(30050);
    logIn(7, key);
    // Nothing is sent after 4800 ms, but the packet is there 300 ms later, so the heartbeat falls
    // due in that window.
    run(4800);
    EXPECT_EQ(served(), "30001=0");
    run(300);
    EXPECT_EQ(served(), "30001=0 30050=0");
}

}  // namespace
}  // namespace velmor
