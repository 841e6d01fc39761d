/*
 * Checks the order of the server list, the suggested server and the handling of an empty list. The
 * fixture feeds five servers and a varying set of roles into the model with a fixed current time,
 * so the age of a server is exact. Each reset replaces the earlier list, and the tests remove
 * servers from the shared map to reach the later fallbacks.
 */
#include "velmor/module/server/Server.h"

#include "support/GameTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/module/staticData/CoefObj.h"

namespace velmor::model {
namespace {

constexpr double kNow = 1'000'000;
constexpr double kWeekAgo = kNow - 7 * 86400;

Value server(int recommend, int load, double opened) {
    return Value::map({{"Name", "Vale"}, {"Recommend", recommend}, {"Num", load}, {"Time", opened}});
}

Value role(int serverId, int loginTime) {
    return Value::map({{"ServerId", serverId}, {"LoginTime", loginTime}});
}

class ServerTest : public GameTest {
protected:
    void receive(const Value::Map& roles) {
        // A load of 100 makes a server full, and a server counts as new for 7 days.
        const CoefObj limits{.Param1 = 100, .Param2 = 7};
        model.reset(Value::map({{"servers", servers}, {"roles", Value::map(roles)}}), limits, kNow);
    }

    Server& model = facade.proxy<Server>();
    // The rows sit on the limits: server 1 has a load of 99 and is exactly 7 days old, so it is
    // still new; server 3 is one second older and therefore normal.
    Value servers = Value::map({{"1", server(0, 99, kWeekAgo)},
                                {"2", server(1, 0, 10)},
                                {"3", server(0, 0, kWeekAgo - 1)},
                                {"4", server(1, 100, 20)},
                                {"5", server(0, 100, kNow)}});
};

TEST_F(ServerTest, ListsRecommendedServersFirstAndNewOnesLast) {
    receive({});
    std::vector<std::pair<int, ServerState>> rows;
    for (const auto& row : model.serverList()) rows.emplace_back(row->id, row->State);
    using enum ServerState;
    // Full outranks the other states: 4 is recommended and 5 has just opened, yet both show as
    // full. Server 5 is therefore not moved to the end with the new ones.
    EXPECT_EQ(rows, (decltype(rows){{4, full}, {2, recommended}, {5, full}, {3, normal}, {1, new_}}));
}

TEST_F(ServerTest, SuggestsWhereTheAccountPlayedLastOrElseAServerForNewcomers) {
    receive({{"70", role(3, 50)}, {"71", role(5, 40)}});
    EXPECT_EQ(model.recommendServerObj(), model.lastServerObj());
    EXPECT_EQ(model.lastServerObj()->rid(), 70);

    // The latest login was on server 99, which is not listed. The older role on server 3 does not
    // step in; the suggestion falls to 2, since the other recommended server, 4, is full.
    receive({{"70", role(3, 50)}, {"71", role(99, 60)}});
    EXPECT_EQ(model.recommendServerObj()->id, 2);
    EXPECT_EQ(model.lastServerObj(), nullptr);

    // With no recommended server left, the choice falls on the new server 1.
    servers.erase("2");
    servers.erase("4");
    receive({});
    EXPECT_EQ(model.recommendServerObj()->id, 1);
}

TEST_F(ServerTest, AnEmptyListIsReportedAndChangesNothing) {
    loadTables();
    receive({});
    const auto& alerts = record(ALERT_SHOW_VIEW);
    // An empty list and a missing one are handled alike: each raises a warning and the five known
    // servers stay.
    facade.send(SERVER_LIST, Value::map({{"servers", Value::list()}}));
    facade.send(SERVER_LIST, Value::map());
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].kind, AlertEvent::WARNING_TIPS);
    EXPECT_EQ(model.serverList().size(), 5u);
}

}  // namespace
}  // namespace velmor::model
