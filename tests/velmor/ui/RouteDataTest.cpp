// What the routes hand the popups and screens they open, caught in place of the views.

#include <optional>

#include "platform/mvc/Command.h"
#include "support/OverlayTest.h"
#include "velmor/command/barrier/HelpListReply.h"
#include "velmor/events/BarrierEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/formation/Formation.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/share/ShareList.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/vip/VIP.h"
#include "velmor/module/vip/VipObj.h"
#include "velmor/ui/activity/ActiviyList.h"
#include "velmor/ui/backpack/Backpack.h"
#include "velmor/ui/barrier/Barrier.h"
#include "velmor/ui/combat/CombatResult.h"
#include "velmor/ui/dayCheck/DayCheck.h"
#include "velmor/ui/egg/Egg.h"
#include "velmor/ui/everyDayAc/EveryDayAcList.h"
#include "velmor/ui/play/Play.h"
#include "velmor/ui/timingAward/TimingAward.h"
#include "velmor/ui/upgrade/UpgradeArgs.h"
#include "velmor/ui/vip/VIP.h"
#include "velmor/ui/wipeOut/WipeOut.h"

namespace velmor {
namespace {

/// Keeps the data list that a route opens its view with.
template <class Args>
struct Caught : Sprite {
    // The registry builds the view out of the test's reach, so the data comes back through a
    // static. There is one slot per Args type, shared by the routes that hand over the same type.
    static inline std::optional<Args> args;
    void initData(const Args& given) { args = given; }
};

// The registry is given a mediator type, not a view, so the catching view needs one of its own.
// Inheriting the constructors lets it be built from the same arguments as the mediator it
// replaces.
template <class Args>
struct CatchingMediator : MediatorOf<Caught<Args>> {
    using MediatorOf<Caught<Args>>::MediatorOf;
};

class RouteDataTest : public OverlayTest {
protected:
    RouteDataTest() { standIn<AnswerCommand>(WEB_REQUEST); }

    /// Puts a view that keeps its data list in place of the one registered under the name.
    template <class Args>
    static void catchView(MediatorName<Args> name) {
        // Drops what an earlier open caught, so that a route that opens nothing fails instead of
        // passing on old data.
        Caught<Args>::args.reset();
        hub<ScreenRegistry>().remove(name);
        hub<ScreenRegistry>().add<CatchingMediator<Args>>(name);
    }

    /// Opens the route and gives what its view received.
    template <class Args, class Route, class... Body>
    const Args& open(MediatorName<Args> name, Route route, Body... body) {
        // The reference given back points into the static slot. It stays good until the same Args
        // type is caught again, because the reset destroys the old value; opening a view with
        // another type leaves it alone.
        catchView(name);
        enter(route, body...);
        // The loop runs on before the slot is read, so a view that opens some frames after the
        // call is still caught.
        loop.advance(500);
        // An ASSERT would not compile here, since it returns without a value from a function that
        // must return one.
        EXPECT_TRUE(Caught<Args>::args) << name.name;
        // Static because a reference is returned. After a failed catch the caller goes on
        // comparing against empty data instead of reading an empty optional.
        static const Args none{};
        return Caught<Args>::args ? *Caught<Args>::args : none;
    }

    /// Answers the helper list with the asked level and no helper, and leaves every other request unanswered.
    struct AnswerCommand : Command {
        void execute(const WebRequest& request) {
            if (request.protocol != HELP_LIST.name || !request.callback) return;
            // The level from the request goes into the answer twice, as raw data and as the typed
            // notification; a request for 1101 gives 1101 in both. The reply is a local, so the
            // callback may use the pointer only during the call.
            const Reply reply{
                .data = Value::map({{"barrier", request.data.at(0)}}),
                .notification = Notification(HELP_LIST, HelpList{.barrier_id = request.data.at(0).asInt()})};
            request.callback(&reply);
        }
    };
};

TEST_F(RouteDataTest, TheCampaignRoutesHandOverThePlayerAndTheTeam) {
    EXPECT_EQ(open(MediatorEvent::BarrierMediator, EnterType::BARRIER).role, role);

    const ui::PlayArgs& play = open(MediatorEvent::PlayMediator, EnterType::PLAY, 1101);
    EXPECT_EQ(play.role, role);
    EXPECT_EQ(play.barrier_id, 1101);
    EXPECT_EQ(play.formation, facade.proxy<model::Formation>().formationObj());
    // Two null formations would also compare equal, so the line above needs this one to mean
    // anything.
    EXPECT_TRUE(play.formation);

    // Caught beforehand so that an upgrade popup called up by the jump in level is taken by a view
    // that does nothing.
    catchView(MediatorEvent::UpgradeMediator);
    role->Level = 99;  // past the sweep's level gate
    const ui::WipeOutArgs& sweep =
        open(MediatorEvent::WipeOutMediator, EnterType::WIPEOUT, route::WipeOut{.barrier_id = 1101});
    EXPECT_EQ(sweep.role, role);
}

TEST_F(RouteDataTest, TheDailyPopupsHandOverThePlayerAndTheTablesTheyName) {
    const ui::DayCheckArgs& dayCheck = open(MediatorEvent::DayCheckMediator, EnterType::DAYCHECK);
    EXPECT_EQ(dayCheck.role, role);
    EXPECT_EQ(dayCheck.rankHonours, facade.proxy<model::StaticData>().getRankHonourDict());
    // Without this, two empty dictionaries would satisfy the comparison above.
    EXPECT_FALSE(dayCheck.rankHonours.empty());

    EXPECT_EQ(open(MediatorEvent::TimingAwardMediator, EnterType::TIMINGAWARD).role, role);

    // Set before the route is entered, since the popup receives the time as a plain value in its
    // data.
    facade.proxy<model::GameTimer>().setServerTime(1'700'000'000);
    EXPECT_EQ(open(MediatorEvent::EverydayAcMediator, EnterType::EVERYDAYAC_LIST).serverTime, 1'700'000'000);

    const ui::ActiviyListArgs& activities = open(MediatorEvent::ActivityListMediator, EnterType::ACTIVITY_LIST);
    EXPECT_EQ(activities.role, role);
    EXPECT_EQ(activities.items, facade.proxy<model::Backpack>().getItemList());
    EXPECT_FALSE(activities.items.empty());
}

TEST_F(RouteDataTest, TheBackpackAndTheLuckyEggAreHandedThePlayer) {
    EXPECT_EQ(open(MediatorEvent::BackpackMediator, EnterType::BACKPACK).role, role);
    const ui::EggArgs& egg = open(MediatorEvent::EggMediator, EnterType::ACTIVITY_EGG);
    EXPECT_EQ(egg.role, role);
    EXPECT_FALSE(egg.prizes.empty());
}

TEST_F(RouteDataTest, AFightsResultIsHandedTheWaysToShareIt) {
    const ui::CombatResultArgs& result =
        open(MediatorEvent::CombatResultMediator, EnterType::COMBAT_RESULT, make<route::CombatResult>());
    EXPECT_EQ(result.shares, facade.proxy<model::ShareList>().getShareObjList());
}

TEST_F(RouteDataTest, TheVipPopupIsHandedTheLevelAboveThePlayers) {
    const auto& levels = facade.proxy<model::VIP>();
    const ui::VIPArgs& vip = open(MediatorEvent::VipMediator, EnterType::VIP);
    EXPECT_EQ(vip.role, role);
    // Stops the test when there is no next level, as a null on both sides would pass the
    // comparison below.
    ASSERT_TRUE(vip.next);
    EXPECT_EQ(vip.next, levels.getVipObjByLevel(role->vipObj.get()->BaseId + 1));
    EXPECT_EQ(vip.levels, levels.getVipList());
}

}  // namespace
}  // namespace velmor
