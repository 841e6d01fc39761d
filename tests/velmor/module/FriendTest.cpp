/*
 * Sends friend replies through the reply table and checks the lists that come back, the records
 * behind them and the notices they cause. The constructor loads two friends, and every test builds
 * on that list. Search and deletion return the records already held for known friends, so the
 * tests can compare them by identity as well as by content.
 */
#include "velmor/module/friend/Friend.h"

#include "core/Hub.h"
#include "support/PlayerTest.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/FriendEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor::model {
namespace {

class FriendTest : public PlayerTest {
protected:
    FriendTest() {
        const Value ada = Value::map({{"Name", "Ada"}, {"Exp", expOf(9)}, {"Captain", 10404}, {"RegCaptain", 10404}});
        // Friend 20 has an empty record and must still be listed. Stamina waits from 20 and from
        // 99, who is not a friend and so adds no entry.
        listed = playersFrom(FRIEND_LIST, {{"friend", Value::map({{"30", ada}, {"20", Value::map()}})},
                                           {"stamina", Value::map({{"20", 1}, {"99", 1}})}});
    }

    FriendList playersFrom(Topic<FriendList> method, Value::Map data) {
        const Reply reply = hub<ReplyTable>().handle(method.name, Value::map(std::move(data)));
        // The topic's name doubles as the method of the reply, and the handler's result is looked
        // up under that same topic.
        return *reply.result(method);
    }

    FriendList listed;
};

TEST_F(FriendTest, TheListKeepsTheServersOrderAndLendsItsRecords) {
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->Rid, 30);
    EXPECT_EQ(listed[0]->Level.get(), 9);
    EXPECT_TRUE(listed[0]->Captain && !listed[0]->RegCaptain);

    const Value renamed = Value::map({{"Name", "Other"}});
    const FriendList found = playersFrom(FRIEND_SEARCH, {{"30", renamed}, {"31", renamed}});
    EXPECT_EQ(found.at(0), listed[0]);
    // Rid 30 is already a friend, so the search returns the held record and ignores the name sent
    // with it. Rid 31 is new and gets a record of its own.
    EXPECT_EQ(found[0]->Name, "Ada");
    EXPECT_TRUE(found[0]->isAddFriend && !found.at(1)->isAddFriend);

    struct Listener : Mediator {
        Listener() : Mediator("Listener") {
            addEvent(FRIEND_UPDATE_DATA, [this] { ++updates; });
        }
        int updates = 0;
    };
    const auto listener = make<Listener>();
    facade.registerMediator(listener);
    // Deleting someone who is not a friend leaves the list unchanged but still sends
    // FRIEND_UPDATE_DATA, hence two updates for one real removal.
    EXPECT_EQ(playersFrom(FRIEND_DELETED, {{"friendId", 31}}), listed);
    EXPECT_EQ(playersFrom(FRIEND_DELETED, {{"friendId", "30"}}), FriendList{listed[1]});
    EXPECT_EQ(listener->updates, 2);
}

TEST_F(FriendTest, TakingAGiftLeavesOnlyThoseThatStillWait) {
    EXPECT_TRUE(listed.at(1)->GiveStamina && !listed[0]->GiveStamina);
    const auto& gains = record(ROLE_UPDATE_STAMINA);
    hub<ReplyTable>().handle(Protocol_AMF::getStamina, Value::map({{"stamina", Value::list()}}));
    // The reply's list holds those still waiting; as it is empty, the mark on friend 20 goes.
    EXPECT_EQ(listed[1]->GiveStamina.get(), 0);
    EXPECT_EQ(gains.size(), 1u);
}

TEST_F(FriendTest, AnsweredRequestsCountDownToZero) {
    auto& pending = facade.proxy<StaticData>().staticObj()->applyFriendCount;
    pending = 2;
    // Three answers meet a count of 2, so the last must stop at 0 instead of reaching -1.
    for (const auto method : {Protocol_AMF::agreeRequest, Protocol_AMF::noAgreeRequest, Protocol_AMF::agreeRequest}) {
        hub<ReplyTable>().handle(method, Value::map());
    }
    EXPECT_EQ(pending.get(), 0);
}

}  // namespace
}  // namespace velmor::model
