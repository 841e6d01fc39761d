// The world boss screen's countdowns and the activities popup's task page, without a server.

#include <cmath>

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "platform/text/TextField.h"
#include "support/OverlayTest.h"
#include "velmor/command/VelmorCommand.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/activityList/ActivityList.h"
#include "velmor/module/staticData/StaticData.h"
#include "velmor/module/worldBoss/WorldBossObj.h"
#include "velmor/ui/activity/ActiviyList.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBoss.h"
#include "velmor/ui/widget/Captions.h"

namespace velmor {
namespace {

using model::ActivityObj;
using ui::WorldBoss;
using Texts = std::vector<std::string>;

constexpr int kTextTimeLeft = 3186;
constexpr int kTextStillCooling = 3530;
constexpr int kTextTimeIsUp = 3531;
constexpr int kTextCooldown = 3536;

/// Sends nothing: the tests answer the recorded requests themselves.
struct NeverSent : VelmorCommand {
    void execute() {}
};

class EventScreensTest : public OverlayTest {
protected:
    EventScreensTest() {
        // Registered before any screen opens, so that no request of theirs goes out; the recorder
        // still sees them.
        standIn<NeverSent>(WEB_REQUEST);
        for (const AlertKind kind : {AlertEvent::OPERATING_TIPS, AlertEvent::WARNING_TIPS}) {
            // Listening at the stage catches an alert from whichever screen raises it.
            owner.listen(*stage, EventType<AlertRequest>{kind.name},
                         [this](const AlertRequest& alert) { alerts.push_back(alert.text); });
        }
    }
    // Showing the rules once turns this static flag off, so it is set back for the tests that
    // expect them.
    ~EventScreensTest() override { WorldBoss::SHOWRULE = true; }

    bool shows(const std::string& text) const { return std::ranges::count(texts(), text) > 0; }
    bool showsTexture(const std::string& name) const { return std::ranges::count(shownTextures(*stage), name) > 0; }
    // The button has to be on the stage, since the result of find is dereferenced unchecked.
    bool isEnabled(std::string_view name) const { return dynamic_cast<const GButton&>(*find(name)).isEnabled(); }

    /// As the route does: the screen's atlas goes with it.
    void openBoss(int health) {
        ILibrary& library = Manager::uiLibrary();
        library.enqueue("assets/image/texture/worldBoss.atf");
        library.enqueue("assets/image/texture/worldBoss.xml");
        bool loaded = false;
        // Loading advances with the loop, and progress reaches 1 only when both files are in. The
        // screen is created after that, so its textures are there when it builds.
        library.loadQueue(owner.owned([&loaded](double done) { loaded = done == 1; }));
        while (!loaded) loop.step();

        boss->bossMaxHP = 1000;
        boss->bossCruHP = health;
        const auto event = facade.proxy<model::StaticData>().getEveryDayAcList().at(1);
        // The screen gets the test's own boss object, so a later change to its times reaches the
        // open screen.
        createMediator(MediatorEvent::ActivityWorldBossMediator, {event, boss});
        loop.advance(400);
    }

    // Compares the text as displayed. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void tapText(const std::string& text) {
        const TextField* shown =
            findShown<TextField>(*stage, [&text](const TextField& field) { return field.shownText() == text; });
        ASSERT_TRUE(shown) << text;
        tap(*shown);
    }

    const std::vector<WebRequest>& requests = record(WEB_REQUEST);
    /// The texts of the tips and warnings that the screens have raised.
    Texts alerts;
    Ref<model::WorldBossObj> boss = make<model::WorldBossObj>();
};

TEST_F(EventScreensTest, TheCooldownCountsDownInWholeSecondsAndIsNotRestartedOnceOver) {
    WorldBoss::SHOWRULE = false;
    // Opening takes 400 ms of the 4500, so about 4100 are left and the line reads 00:04. Each
    // further second is then read 100 ms above a whole one, away from the edge where the text
    // changes.
    boss->cdTime = 4500;
    openBoss(900);
    EXPECT_TRUE(shows(ui::captioned(kTextCooldown, "00:04")));
    EXPECT_TRUE(isEnabled("cd_btn"));

    for (const char* shown : {"00:03", "00:02", "00:01", "00:00"}) {
        loop.advance(1000);
        EXPECT_TRUE(shows(ui::captioned(kTextCooldown, shown))) << shown;
        EXPECT_TRUE(isEnabled("cd_btn")) << shown;
    }
    const int& attacks = count(*stage, WorldBoss::ATTACK);
    // Some 100 ms remain although the line reads 00:00, so the attack is still refused and the tip
    // names that same time.
    tap("boss");
    EXPECT_EQ(alerts, (Texts{tr(kTextStillCooling, "00:00")}));
    EXPECT_EQ(attacks, 0);

    loop.advance(1000);
    EXPECT_FALSE(isEnabled("cd_btn"));
    boss->cdTime = 5000;  // a refresh after the countdown has stopped
    loop.advance(2000);
    // A running countdown from 5000 would be down to 00:03 after two seconds. The line standing at
    // 00:04 and the disabled button show that it did not start again.
    EXPECT_TRUE(shows(ui::captioned(kTextCooldown, "00:04")));
    EXPECT_FALSE(isEnabled("cd_btn"));
}

TEST_F(EventScreensTest, AnAttackNeedsATouchLetGoOverTheBoss) {
    WorldBoss::SHOWRULE = false;
    // Without a cooldown, only the place where the touch ends can hold the attack back.
    boss->cdTime = 0;
    openBoss(900);
    const int& attacks = count(*stage, WorldBoss::ATTACK);
    const Rect area = find("boss")->boundsIn(stage.get());
    const Point middle{area.x + area.width / 2, area.y + area.height / 2};
    // The touch starts on the boss and is let go 40 to the right of its edge.
    drag(middle, {area.right() + 40, middle.y});
    EXPECT_EQ(attacks, 0);
    tap("boss");
    EXPECT_EQ(attacks, 1);
}

TEST_F(EventScreensTest, AnUnknownTimeLeftNeverRunsOutButAnEndedWindowDoes) {
    WorldBoss::SHOWRULE = false;
    // Both times read 00:00, but only the real 0 announces that time is up, and does so once in
    // the two seconds. The unset time is NaN, which equals nothing, itself included, hence the
    // isnan below.
    for (const double timeLeft : {model::WorldBossObj::kUnset, 0.0}) {
        alerts.clear();
        boss->lastTime = timeLeft;
        openBoss(900);
        loop.advance(2000);
        EXPECT_TRUE(shows(ui::captioned(kTextTimeLeft, "00:00"))) << timeLeft;
        EXPECT_EQ(alerts, std::isnan(timeLeft) ? Texts{} : Texts{tr(kTextTimeIsUp)}) << timeLeft;
        // The screen is taken down so that the next round opens a new one with its own time left.
        removeMediator(MediatorEvent::ActivityWorldBossMediator);
        loop.advance(400);
    }
}

TEST_F(EventScreensTest, AFallenBossShowsOnlyTheRankingAndKeepsTheRulesForALiveOne) {
    openBoss(0);
    EXPECT_TRUE(showsTexture("title_str_rank"));
    EXPECT_FALSE(showsTexture("title_str_activityrule"));
    EXPECT_FALSE(find("cd_btn"));
    // The rules were not shown for the fallen boss, so the flag must stay set; opening a living
    // boss then shows them and clears it.
    EXPECT_TRUE(WorldBoss::SHOWRULE);
    tap("yes_btn");
    loop.advance(400);
    EXPECT_FALSE(find("ActivityWorldBossMediator"));

    openBoss(900);
    EXPECT_TRUE(showsTexture("title_str_activityrule"));
    EXPECT_FALSE(WorldBoss::SHOWRULE);
}

TEST_F(EventScreensTest, OnlyTheLastRuleBodyWrapsAndTheOthersBreakWhereTheirTextsSay) {
    constexpr double kTextWidth = 500;
    openBoss(900);
    const auto body = [this](int textId) {
        // Looks for the text as it was set, not as displayed, so that wrapping cannot hide a
        // match.
        return findShown<TextField>(*stage, [&](const TextField& shown) { return shown.text() == tr(textId); });
    };
    for (const int textId : {3544, 3546}) {
        const TextField* field = body(textId);
        ASSERT_TRUE(field) << textId;
        EXPECT_FALSE(field->wordWrap()) << textId;
    }
    const TextField* last = body(3548);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->wordWrap());
    // Wrapping alone is not enough: the laid out lines must also fit the column.
    EXPECT_LE(last->textSize().width, kTextWidth);
}

/// The sample activities, all running, with their entries built.
model::Rows<ActivityObj> runningActivities(model::ActivityList& activities) {
    // The end marks are cleared before the running activities are asked for, so none is left out
    // as over.
    for (const auto& activity : activities.initActivity()) activity->isEnd = false;
    return activities.getActivateActivityList();
}

TEST_F(EventScreensTest, TasksShowOnlyFromAnAnswerWhileTheirActivityIsChosen) {
    auto& activities = facade.proxy<model::ActivityList>();
    const auto running = runningActivities(activities);
    const auto tasks = std::ranges::find(running, ActivityObj::kTypeTasks, &ActivityObj::Type);
    ASSERT_NE(tasks, running.end());
    // An answer without content is enough to show the tasks; a null reply stands for no answer.
    const Reply answer;

    struct Case {
        const char* what;
        const Reply* reply;
        bool choosesAnother;
        bool showsTasks;
    };
    for (const auto& [what, reply, choosesAnother, showsTasks] :
         {Case{"no reply", nullptr, false, false}, Case{"reply", &answer, false, true},
          Case{"reply too late", &answer, true, false}}) {
        // Choosing the activity must send exactly one request, counted from here because the list
        // keeps those of earlier rounds.
        const std::size_t asked = requests.size();
        createMediator(MediatorEvent::ActivityListMediator, {.activities = running});
        loop.advance(400);
        tapText(tr((*tasks)->Name));
        ASSERT_EQ(requests.size(), asked + 1) << what;
        // A copy, because choosing another activity may add a request and move the list's
        // elements.
        const WebRequest request = requests.back();
        EXPECT_EQ(request.protocol, Protocol_AMF::getExchangeInfo);
        EXPECT_EQ(request.data.at(0).asInt(), (*tasks)->BaseId);
        // The answer now arrives for an activity that is no longer chosen and must not put its
        // tasks on the page.
        if (choosesAnother) tapText(tr(running.front()->Name));

        // The answer is given by hand, after the choice above, so the order of the two is fixed.
        request.callback(reply);
        loop.advance(400);
        EXPECT_EQ(find("get_btn") != nullptr, showsTasks) << what;
        removeMediator(MediatorEvent::ActivityListMediator);
        loop.advance(400);
    }
}

}  // namespace
}  // namespace velmor
