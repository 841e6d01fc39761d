/*
 * Plays short tutorial scripts and checks which steps appear, which touches get through to the
 * layer beneath, and when the static flags ISING and ISLOCK are set. A test starts its script with
 * open() or openWithMediator(), then taps inside or outside the hole and announces other screens
 * coming and going. The results gather in shown, the recorded steps in order, and reached, the
 * touches that got through.
 */
#include "velmor/ui/guide/Guide.h"

#include "component/GScreen.h"
#include "support/OverlayTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/guide/GuideMediator.h"
#include "velmor/module/staticData/StaticObj.h"

namespace velmor {
namespace {

using model::StaticObj;

constexpr const char* kAnyText = "30601";
constexpr Point kInHole{150, 150};
constexpr Point kOutside{650, 150};
struct BlankScreen : GScreen {
    void initData(int) {}
};
constexpr MediatorName<int> kBlankScreen{"BlankMediator"};

// kInHole lies inside the default hole and kOutside beyond it. A step with an event waits for the
// mediator of that name, and one without follows directly on the step before.
Ref<model::GuideObj> step(int record, std::string event = {}, std::string hole = "100|100|100|100") {
    return make<model::GuideObj>(
        model::GuideObj{.Event = std::move(event), .Rect = std::move(hole), .Text = kAnyText, .Step = record});
}

class GuideTest : public OverlayTest {
protected:
    GuideTest() {
        // An image loader is the hardest case: it triggers before the stage has heard of the touch.
        // Under the popups, as a screen is.
        const auto loader = layers->gameLayer()->addChild(getColorImageLoader(0xFF000000, 1136, 640));
        // Only the Began phase counts, so that a complete tap adds one and not one for each phase.
        owner.listen(*loader, TOUCH, [this](const Touch& touch) { reached += touch.phase == TouchPhase::Began; });
    }
    // ISING and ISLOCK are static and outlive the fixture. Removing the guide leaves both false,
    // as the logout test checks, so the next test starts unlocked.
    ~GuideTest() override { guide->removeFromParent(); }

    void open(model::GuideScript script) {
        place(std::move(script));
        // The listener is in place before the introduction starts, since the first step may be
        // recorded during that call.
        owner.listen(*guide, ui::GuideStep::STEP_RECORD, [this](int record) { shown.push_back(record); });
        guide->startIntroduction();
        loop.advance(50);
    }
    /// As the role login does. Its records would go to a server that is not there, so steps record nothing.
    void openWithMediator(model::GuideScript script) {
        place(std::move(script));
        facade.registerMediator(make<GuideMediator>(MediatorEvent::GuideMediator.name, guide));
        loop.advance(50);
    }
    void place(model::GuideScript script) {
        // The function names the screen now open. It answers HallMediator throughout, so a step
        // waiting for the hall appears at once while one waiting for another screen has to be
        // announced.
        guide->initData({role, std::move(script), [] { return std::string_view("HallMediator"); }});
        stage->addChild(guide);
    }
    void alert(AlertRequest request) {
        showAlert(request);
        loop.advance(300);
    }
    // Sends only the message that a screen was created or removed; no such screen is built.
    void announce(std::string_view mediator, Lifecycle change) { stage->dispatch(lifecycleOf(mediator), change); }

    Ref<ui::Guide> guide = make<ui::Guide>();
    std::vector<int> shown;
    int reached = 0;
};

// The count of reached tells the story: the hole's tap makes 1, the tap outside after the fight 2
// and the next one in the hole 3. Once step 3 is up, a tap outside is stopped again and the count
// stays at 3.
TEST_F(GuideTest, OnlyATouchInTheHoleLeadsOnEvenAfterAFightHasClearedTheStep) {
    open({.init = {step(1, "HallMediator"), step(2), step(3, "CombatMediator"), step(4)}});
    stage->tap(kOutside);
    EXPECT_EQ(reached, 0);
    stage->tap(kInHole);
    EXPECT_EQ(shown, (std::vector{1, 2}));
    EXPECT_TRUE(GListBase::ISLOCK);

    announce("CombatMediator", Lifecycle::remove);
    stage->tap(kOutside);
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(GListBase::ISLOCK);
    // Step 2 is done but step 3 still waits for the fight, so the lists are released while the
    // tutorial as a whole goes on.
    stage->tap(kInHole);
    EXPECT_FALSE(GListBase::ISLOCK);
    EXPECT_TRUE(StaticObj::ISING);

    announce("CombatMediator", Lifecycle::create);
    stage->tap(kOutside);
    EXPECT_EQ(shown, (std::vector{1, 2, 3}));
    EXPECT_EQ(reached, 3);
}

TEST_F(GuideTest, ALevelsListLeavesItsPopupUsableAndIsPlayedAgainAfterIt) {
    open({.level = {{30, {step(7)}}}});
    loadAssets({"sound/interface/victory.mp3"});
    role->Level = 30;  // which makes the user proxy open the popup
    loop.advance(300);
    // The popup's own button has to work although the step is showing and would stop a touch
    // elsewhere.
    tap("close_btn");
    loop.advance(300);
    EXPECT_EQ(find("UpgradeMediator"), nullptr);

    stage->tap(kOutside);
    EXPECT_EQ(reached, 0);
    // The first 7 comes with the new level, the second after the popup has closed.
    EXPECT_EQ(shown, (std::vector{7, 7}));
}

// The level's step is finished with no popup about, yet stays due. The next popup to close brings
// it back once; after that replay is finished too, a further popup adds nothing to shown.
TEST_F(GuideTest, AListWhoseLevelOpenedNoPopupIsPlayedAgainWhenTheNextOneClosesAndOnlyThen) {
    open({.level = {{2, {step(7)}}}});
    role->Level = 2;
    stage->tap(kInHole);
    EXPECT_FALSE(StaticObj::ISING);
    announce("UpgradeMediator", Lifecycle::create);
    announce("UpgradeMediator", Lifecycle::remove);
    EXPECT_EQ(shown, (std::vector{7, 7}));
    EXPECT_TRUE(StaticObj::ISING);

    stage->tap(kInHole);
    announce("UpgradeMediator", Lifecycle::create);
    announce("UpgradeMediator", Lifecycle::remove);
    EXPECT_EQ(shown, (std::vector{7, 7}));
    EXPECT_FALSE(StaticObj::ISING);
}

TEST_F(GuideTest, LoggingOutDuringAWaitLeavesNothingBehind) {
    // The open screen is the hall, so step 1 is still waiting and nothing has been shown when the
    // guide is removed.
    open({.init = {step(1, "TaskMediator"), step(2)}});
    guide->removeFromParent();
    announce("TaskMediator", Lifecycle::create);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(StaticObj::ISING || GListBase::ISLOCK);
}

TEST_F(GuideTest, ItStandsAsideWhileAnyAlertWaitsForAnAnswerAndItsHoleStillLeadsOnAfterwards) {
    hub<ScreenRegistry>().add<MediatorOf<BlankScreen>>(kBlankScreen);
    openWithMediator({.init = {step(0), step(0)}});
    // The reference follows a running count, so it is read again after each tap.
    const int& finished = count(*guide, ui::GuideStep::STEP_FINISH);
    alert({AlertEvent::OPERATING_TIPS, "passing"});
    EXPECT_TRUE(guide->isVisible());

    alert({AlertEvent::WARNING_TIPS, "first"});
    alert({.kind = AlertEvent::WHETHER, .text = "second", .isMandatoryRemove = true});
    EXPECT_FALSE(guide->isVisible());
    // The Back key's question, asked and cancelled meanwhile.
    facade.send(GUIDE_VISIBLE, false);
    // Permission to show the guide must not override an alert that is still waiting, and neither
    // must the new screen created below.
    facade.send(GUIDE_VISIBLE, true);
    EXPECT_FALSE(guide->isVisible());
    createMediator(kBlankScreen, 0);
    loop.advance(50);
    EXPECT_FALSE(guide->isVisible());

    tap("yes_btn");
    loop.advance(300);
    EXPECT_TRUE(guide->isVisible());
    stage->tap(kInHole);
    // The script has two steps, so the first tap only moves on and the second finishes it.
    EXPECT_EQ(finished, 0);
    stage->tap(kInHole);
    EXPECT_EQ(finished, 1);
}

// The alert is raised before the mediator is registered, so the guide must learn of it from what
// is already open and not from a message.
TEST_F(GuideTest, AnAlertFromBeforeTheLoginKeepsItAside) {
    alert({AlertEvent::WARNING_TIPS, "waiting"});
    openWithMediator({.init = {step(0), step(0)}});
    EXPECT_FALSE(guide->isVisible());
    tap("close_btn");
    loop.advance(300);
    EXPECT_TRUE(guide->isVisible());
}

}  // namespace
}  // namespace velmor
