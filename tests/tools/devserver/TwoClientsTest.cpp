/*
 * Puts several players on one server to check what passes between them. Each client logs in by a
 * direct backend call and then presents the same session over its socket, so chat travels through
 * real connections while friendship is tested by direct calls. Chat needs frames to run between
 * sending and checking; the direct calls answer at once.
 */
#include "service/ServiceEvent.h"
#include "service/Service_SOCKET.h"
#include "support/OnlineTest.h"
#include "velmor/module/chat/Chat.h"
#include "velmor/module/net/Protocol_SOCKET.h"

namespace velmor {
namespace {

using Lines = std::vector<std::string>;

/// A player with a session, a socket and a chat store of their own.
class Client : public Owner {
public:
    // The order matters: the role must exist before it can log in, the session must exist before
    // the socket presents it, and the listeners must be in place before the connection is made.
    Client(devserver::Backend& backend, const std::string& account) : backend_(backend) {
        rid = call("user.create", {account, "QN", account, 10404, 1, 1, "22"}).data["rid"].asInt();
        call("user.login", {account, "QN", rid});
        chat_.reset([](int, const Value&) { return nullptr; });
        listen(socket_, ServiceEvent::SUCCESS, [this] { logIn(); });
        listen(socket_, ServiceEvent::SYNC, [this](Packet packet) {
            // The leading short is consumed here in any case, so addChat starts reading right
            // after it. A value other than 0 drops the packet.
            if (packet.stream.readUnsignedShort() != 0 || packet.type != Protocol_SOCKET::packetRetChat) return;
            heard.push_back(chat_.addChat(packet.stream)->content);
        });
        socket_.connect(backend.addresses().socketHost, backend.addresses().socketPort);
    }

    devserver::Backend::Answer call(std::string_view method, const Value::List& args = {}) {
        // Nothing in this class assigns the key: the backend fills it in, and later calls pass it
        // back to be known as the same player.
        return backend_.call(method, args, sessionKey_);
    }

    // The sender is a parameter, not this client's rid, so that a test can speak in another's
    // name.
    void say(int type, int senderId, int targetId, const std::string& content) {
        socket_.request({Protocol_SOCKET::packetAskChat,
                         {{GByteType::SHORT, type},
                          {GByteType::UINT, 0},
                          {GByteType::UINT, senderId},
                          {GByteType::UINT, 0},
                          {GByteType::UINT, targetId},
                          {GByteType::STRING, content}}});
    }

    int rid = 0;
    Lines heard;

private:
    void logIn() {
        // Finding the session relies on the user.login call made in the constructor.
        const devserver::Session& session = *backend_.findSession(sessionKey_);
        socket_.request({Protocol_SOCKET::packetAskLogin,
                         {{GByteType::STRING, session.uid},
                          {GByteType::UINT, rid},
                          {GByteType::UINT, session.serverId},
                          {GByteType::STRING, sessionKey_}}});
    }

    devserver::Backend& backend_;
    std::string sessionKey_;
    Service_SOCKET socket_;
    model::Chat chat_;
};

class TwoClientsTest : public OnlineTest {
protected:
    // The clients are members of the derived class, so they are built after the server and gone
    // before it.
    Client ann{server.backend(), "Ann"};
    Client bob{server.backend(), "Bob"};
};

TEST_F(TwoClientsTest, PublicLinesReachAllAndPrivateOnesOnlyTheTwo) {
    using model::ChatObj;
    Client eve(server.backend(), "Eve");
    // Lets all three sockets connect and log in before anyone speaks.
    run();
    // A world line reaches Eve too, although it names Bob as its target.
    ann.say(ChatObj::CHAT_WORLD_TYPE, ann.rid, bob.rid, "大家好");
    // Delivering this line first fixes the order in which the two lines are heard.
    run();
    bob.say(ChatObj::CHAT_PRIVATE_TYPE, bob.rid, ann.rid, "psst");
    eve.say(ChatObj::CHAT_WORLD_TYPE, ann.rid, 0, "in another's name");
    eve.say(ChatObj::SYSTEM_WORLD_TYPE, eve.rid, 0, "in the system's name");
    run();

    // Senders hear their own lines as well. Neither of Eve's two false lines shows up anywhere,
    // not even with her.
    EXPECT_EQ(ann.heard, (Lines{"大家好", "psst"}));
    EXPECT_EQ(bob.heard, ann.heard);
    EXPECT_EQ(eve.heard, Lines{"大家好"});
}

TEST_F(TwoClientsTest, TheyBecomeFriendsExchangeAGiftAndPart) {
    EXPECT_GT(bob.call("friend.agreeRequest", {ann.rid}).result, 0) << "nobody has asked";
    // The search ignores case: "bob" finds Bob.
    ASSERT_TRUE(ann.call("friend.search", {"bob"}).data.has(std::to_string(bob.rid)));
    ann.call("friend.sendRequest", {bob.rid});
    EXPECT_EQ(bob.call("friend.getRequestList").data[ann.rid]["Name"], "Ann");
    ASSERT_EQ(bob.call("friend.agreeRequest", {ann.rid}).result, 0);
    EXPECT_EQ(ann.call("friend.getList").data["friend"][bob.rid]["Name"], "Bob");

    // The gift names no friend, yet Bob can collect it by naming Ann.
    ASSERT_EQ(ann.call("friend.giveStamina").result, 0);
    EXPECT_TRUE(bob.call("friend.getStamina", {ann.rid}).data["role"].has("Stamina"));
    EXPECT_GT(ann.call("friend.giveStamina").result, 0) << "once a day";
    EXPECT_GT(bob.call("friend.getStamina", {ann.rid}).result, 0) << "taken already";

    bob.call("friend.del", {ann.rid});
    // Bob ends the friendship, and it has to vanish from Ann's list as well.
    EXPECT_EQ(ann.call("friend.getList").data["friend"].size(), 0u);
}

}  // namespace
}  // namespace velmor
