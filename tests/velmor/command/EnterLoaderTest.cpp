/*
 * Plays both ends of a route's start: the loader under test sends its request, and the test ends
 * it by hand through the callback or onNoReply kept in HoldRequestCommand::held. The fixture
 * counts routes that opened and routes that gave up, while BusyCounter keeps the balance of show
 * and remove notifications for the busy popup. The order of request and popup events is shared
 * through sent. Later tests start fights through takeFightRoad and enter, and look at whether
 * gains are held back until the request has ended.
 */
#include "velmor/command/enter/EnterLoader.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/resource/GetResourcePath.h"
#include "platform/mvc/Command.h"
#include "support/GameTest.h"
#include "support/PlayerTest.h"
#include "velmor/command/combat/FightRoad.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

/// Takes the place of the request command, so that a test ends the request itself.
/// What the loader sent, in order.
std::vector<std::string> sent;

struct HoldRequestCommand : Command {
    // Static, because the command is registered by type and a test has no instance to ask. A
    // second request overwrites the first, so a test has to end a request before it starts the
    // next if both matter.
    static inline WebRequest held;

    void execute(const WebRequest& request) {
        held = request;
        sent.push_back("request");
    }
};

// Keeps a balance instead of a flag: one remove too many gives -1, so a surplus count-down is
// noticed as well as a missing one.
struct BusyCounter : Mediator {
    BusyCounter() : Mediator("BusyCounter") {
        addEvent(NET_LOADING_SHOW_VIEW, [this] {
            ++count;
            sent.push_back("show");
        });
        addEvent(NET_LOADING_REMOVE_VIEW, [this] {
            --count;
            sent.push_back("remove");
        });
    }

    int count = 0;
};

class EnterLoaderTest : public PlayerTest {
protected:
    EnterLoaderTest() {
        // From here on a WEB_REQUEST stops in held, and no reply comes unless a test makes one.
        standIn<HoldRequestCommand>(WEB_REQUEST);
        facade.registerMediator(busy);
    }
    ~EnterLoaderTest() override {
        // held and sent outlive the fixture. Left as they are, the callbacks would keep what they
        // captured from this test, and the next test would find old entries in the list.
        HoldRequestCommand::held = {};
        sent.clear();
    }

    // Waits for one sound file and, by default, one reply. With an empty protocol there is no
    // reply to wait for, so the file alone decides when the route opens.
    void startRoute(std::string_view protocol = "tower.getTowerInfo") {
        EnterLoader::load({.fileArr = RouteFiles().plainFile("assets/sound/interface", "click.mp3"),
                           .protocol = protocol,
                           .onNeverOpened = [this] { ++neverOpened; }},
                          [this] { ++opened; });
    }
    void answer() {
        // An empty map still counts as an answer, unlike a reply that holds no value. The reply
        // lives just for the length of the call.
        const Reply reply{Value::map()};
        HoldRequestCommand::held.callback(&reply);
    }
    // Until the loop is moved on, the queued files count as outstanding.
    void finishLoading() { loop.advance(200); }

    Ref<BusyCounter> busy = make<BusyCounter>();
    int opened = 0;
    int neverOpened = 0;
};

TEST_F(EnterLoaderTest, OpensOnceWhenFilesAndReplyAreInWhicheverComesFirst) {
    startRoute();
    answer();
    EXPECT_EQ(opened, 0);
    finishLoading();
    EXPECT_EQ(opened, 1);

    // The same with the order turned round: the files end first, so the popup stays up with a
    // count of 1 until the reply is in.
    startRoute();
    finishLoading();
    EXPECT_EQ(busy->count, 1);
    answer();
    // A repeated reply must neither open the route again nor count the popup down again: opened
    // would be 3 and the count -1.
    answer();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(busy->count, 0);
    EXPECT_EQ(neverOpened, 0);
}

TEST_F(EnterLoaderTest, TheBusyPopupShowsOnceTheRequestIsSent) {
    startRoute();
    EXPECT_THAT(sent, testing::ElementsAre("request", "show"));
}

TEST_F(EnterLoaderTest, AFightQueuesEachPairAsItsListNamesIt) {
    const std::filesystem::path shipped = GetResourcePath::shipped("assets");
    // The link can be made only when its parent folder exists. It puts the sample assets where the
    // shipped ones are looked for.
    std::filesystem::create_directories(shipped.parent_path());
    std::filesystem::create_directory_symlink(sampleAssetsFolder(), shipped);
    // Cuts off the folder: "assets/sound/interface/click.mp3" gives "click.mp3". Without a slash
    // rfind gives npos, and npos + 1 is 0, so the whole path stays.
    const auto namesOf = [](const RouteFiles& files) {
        std::vector<std::string> names;
        for (const std::string& path : files.paths()) names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    };
    // The order within a pair is not uniform: combat has its atf first, skillName its xml.
    EXPECT_THAT(namesOf(combatInterfaceFiles()),
                testing::ElementsAre("combat.atf", "combat.xml", "skillName.xml", "skillName.atf"));
    const std::vector<std::string> combat = namesOf(loadCombat(1025));
    // An assertion that ends the test, because the iterators below would leave a shorter list.
    ASSERT_EQ(combat.size(), 16u);
    EXPECT_THAT(std::vector(combat.begin(), combat.begin() + 3),
                testing::ElementsAre("1025.atf", "1025.xml", "combatMusic.mp3"));
    EXPECT_THAT(std::vector(combat.end() - 2, combat.end()),
                testing::ElementsAre("Skill_10001_sj.xml", "Skill_10001_sj.atf"));
}

// A blocked request is counted down as it is sent, before the loader counts up; a refused one later, with its reply.
TEST_F(EnterLoaderTest, CountsDownOnlyWhatTheRequestHasNot) {
    // The number is the popup count left at the end. The held request sends no remove of its own,
    // so 1 is left where the loader leaves that step to the request.
    const std::pair<NoReply, int> cases[] = {
        {NoReply::dropped, 0}, {NoReply::failed, 0}, {NoReply::refused, 1}, {NoReply::blocked, 0}};
    for (const auto& [why, left] : cases) {
        // The refused row leaves 1 behind, which would spoil the row after it.
        busy->count = 0;
        startRoute();
        HoldRequestCommand::held.onNoReply(why);
        finishLoading();
        EXPECT_EQ(busy->count, left);
    }
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(neverOpened, 4);
}

TEST_F(EnterLoaderTest, ABlockedFightLeavesTheCountDownToThePreCheck) {
    // With isLoading off the loader shows no popup, so it has none to remove either, and the
    // request stays the only entry.
    EnterLoader::load({.protocol = "pk.abattoirPk", .isLoading = false}, [this] { ++opened; });
    HoldRequestCommand::held.onNoReply(NoReply::blocked);
    EXPECT_THAT(sent, testing::ElementsAre("request"));
}

TEST_F(EnterLoaderTest, AFightWhoseReplyIsEmptyOrCannotBeOpenedReleasesTheBusyPopup) {
    for (const Value& data : {Value(), Value::map()}) {
        // The loader is told not to show the popup, so this is the one it has to release.
        facade.send(NET_LOADING_SHOW_VIEW);
        EnterLoader::load({.protocol = "pk.tower", .isLoading = false, .onNeverOpened = [this] { ++neverOpened; }},
                          [] { throw std::runtime_error("no such map"); });
        const Reply reply{data};
        if (data.isNone()) {
            HoldRequestCommand::held.callback(&reply);
        } else {
            // The exception still reaches whoever delivers the reply, but the popup is released
            // and onNeverOpened is called all the same.
            EXPECT_THROW(HoldRequestCommand::held.callback(&reply), std::runtime_error);
        }
        EXPECT_EQ(busy->count, 0);
    }
    EXPECT_EQ(neverOpened, 2);
}

// While a tower, world-boss or replay fight is asked for, the gains of other replies are held back for its end.
TEST_F(EnterLoaderTest, AFightThatHeldGainsBackAndNeverOpensAppliesThem) {
    model::RoleObj& player = logIn();
    for (const NoReply why : {NoReply::refused, NoReply::failed}) {
        // Read anew in each round, since the round before has added 5.
        const double before = player.Gold->Num;
        takeFightRoad({.mapId = 1025, .protocol = "pk.tower", .holdsGainsBack = true, .open = [](const Value&) {}});
        finishLoading();
        ASSERT_TRUE(player.IsCombating);
        // Gold is a new total and not an addition, which is why the expected amount afterwards is
        // exactly before + 5.
        facade.proxy<model::Combat>().addBaseProperty(Value::map({{"Gold", before + 5}}));
        EXPECT_EQ(player.Gold->Num, before);

        HoldRequestCommand::held.onNoReply(why);
        EXPECT_FALSE(player.IsCombating);
        EXPECT_EQ(player.Gold->Num, before + 5);
    }
}

// The other fights count as fighting only once their first wave opens, so the gains of their first reply show at once.
TEST_F(EnterLoaderTest, TheTowerWorldBossAndReplayFightsHoldGainsBackFromTheirFirstRequestOn) {
    constexpr int kTowerLevel = 1;
    constexpr int kBoss = 1;
    constexpr int kStoredFight = 7;
    constexpr int kRival = 130;
    const struct {
        Route<int> route;
        int id;
        std::string_view protocol;
        bool holdsGainsBack;
    } cases[] = {
        {EnterType::PKTOWER, kTowerLevel, Protocol_AMF::pkTower, true},
        {EnterType::PKWORLDBOSS, kBoss, Protocol_AMF::worldBossPK, true},
        {EnterType::PLAY_COMBAT_RECORD, kStoredFight, Protocol_AMF::viewCombatRec, true},
        {EnterType::PKFRIEND, kRival, Protocol_AMF::pkFriend, false},
    };
    model::RoleObj& player = logIn();
    for (const auto& row : cases) {
        const double before = player.Gold->Num;
        enter(row.route, row.id);
        finishLoading();
        // Proves that the held request belongs to this row and is not left over from the row
        // before.
        ASSERT_EQ(HoldRequestCommand::held.protocol, row.protocol) << row.route.name;
        EXPECT_EQ(player.IsCombating, row.holdsGainsBack) << row.route.name;
        if (row.holdsGainsBack) {
            facade.proxy<model::Combat>().addBaseProperty(Value::map({{"Gold", before + 5}}));
            EXPECT_EQ(player.Gold->Num, before) << row.route.name;
        }
        HoldRequestCommand::held.onNoReply(NoReply::refused);
        EXPECT_FALSE(player.IsCombating) << row.route.name;
        // The friend fight was given no gains above, so its gold has to stay where it was.
        EXPECT_EQ(player.Gold->Num, row.holdsGainsBack ? before + 5 : before) << row.route.name;
    }
}

TEST_F(EnterLoaderTest, ARouteAbandonedByTheNextOpensNothingAndReleasesTheBusyPopup) {
    startRoute({});
    // The second start ends the first while its file is still outstanding: one route gives up, one
    // opens, and both shows are matched by a remove.
    startRoute({});
    finishLoading();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(neverOpened, 1);
    EXPECT_EQ(busy->count, 0);
}

TEST_F(EnterLoaderTest, NothingOpensForARoleThatHasLoggedOut) {
    logIn();
    auto& user = facade.proxy<model::User>();
    // The hall's own row gives way to one that counts, so opened catches both ways in: the end of
    // the load under way and a fresh enter after the logout.
    hub<RouteTable>().remove(EnterType::HALL.name);
    hub<RouteTable>().add(EnterType::HALL, [this] { ++opened; });
    startRoute({});
    user.removeAll();
    finishLoading();
    enter(EnterType::HALL);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(busy->count, 0);
}

}  // namespace
}  // namespace velmor
