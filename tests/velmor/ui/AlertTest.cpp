/*
 * Raises alerts of many kinds, steps the loop by hand and checks which buttons each one offers,
 * where they lead and what makes it go away. Requests take two paths: showAlert sends one as a
 * notification, raiseAlert as a view's event from the UI layer. Screen changes are played by a
 * blank screen, and diverted routes write their name into `entered` before they change to it. Time
 * passes only when a test advances the loop, so a tap has to be followed by a step before its
 * result is read.
 */
#include "component/GScreen.h"
#include "component/GScrollText.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "platform/controls/PopUpManager.h"
#include "platform/mvc/Command.h"
#include "support/OverlayTest.h"
#include "velmor/Config.h"
#include "velmor/GameManager.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/CommandEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/base/SingleMediator.h"
#include "velmor/module/gift/Gift.h"

namespace velmor {
namespace {

using namespace AlertEvent;
using Texts = std::vector<std::string>;

struct BlankScreen : GScreen {
    void initData(int) {}
};

struct Ignored : Command {
    void execute() {}
};

struct IgnoredRequest : Command {
    void execute(const WebRequest&) {}
};

constexpr MediatorName<int> kBlankScreen{"BlankMediator"};

class AlertTest : public OverlayTest {
protected:
    AlertTest() { hub<ScreenRegistry>().add<MediatorOf<BlankScreen>>(kBlankScreen); }
    // Runs even when an ASSERT leaves the test early, so a cut set halfway through a loop does not
    // reach the next test.
    ~AlertTest() override { Config::PADDING_L = keptPadding_; }

    // The 300 ms let the alert settle before a test taps or reads it. The toast test calls
    // showAlert directly, because it measures time from the request itself.
    void show(const AlertRequest& request) {
        showAlert(request);
        loop.advance(300);
    }
    void press(std::string_view button) {
        tap(button);
        loop.advance(300);
    }
    // The point lies in the stage's top left corner, clear of the alerts.
    void pressOutside() {
        stage->tap({5, 5});
        loop.advance(300);
    }
    // Counts whatever lies on the popup layer, so it speaks for one alert only while no other
    // popup is up.
    bool isOpen() const { return layers->popupLayer()->numChildren() > 0; }
    // Where the blank screen may already be up, it is removed first, so that creating it is a real
    // change of screen.
    void changeScreen() { createMediator(kBlankScreen, 0); }

    /// The route opens a blank screen, which takes the alert away inside its button's handler.
    void divert(std::string_view route) {
        // The name is freed first, so that the recording handler is the one the button reaches.
        hub<RouteTable>().remove(route);
        hub<RouteTable>().add(Route<int>{route}, [this, route](int id) {
            // An id of 0 is left out: route MALL with id 7 is noted as "MALL 7", with id 0 as
            // "MALL".
            entered = std::string(route) + (id ? " " + std::to_string(id) : "");
            removeMediator(kBlankScreen);
            changeScreen();
        });
    }

    std::string entered;

private:
    const int keptPadding_ = Config::PADDING_L;  // a test may cut the sides; the tests after it expect the screen whole
};

TEST_F(AlertTest, EachButtonTakesItsRouteAndCloses) {
    for (const char* route : {"MALL", "CARDLIST", "CARD", "BARRIER", "TOWER", "ARENA", "PANCRATIUM", "AREA",
                              "BATTLEGROUND", "topup", "ACTIVITY_CONTENT"}) {
        divert(route);
    }
    // With two buttons, the first unfolds the row of destinations and the last takes the route.
    // Each request carries the id 7, but only the mall buttons of GO_PVE_MALL, GO_PVP_MALL and
    // GO_MALL pass it on; the one of CARDLIST_FULL goes to plain "MALL".
    const struct {
        AlertKind kind;
        Texts buttons;
        const char* route;
    } cases[] = {
        {CARDLIST_FULL, {"buy_btn"}, "MALL"},
        {CARDLIST_FULL, {"upgrade_btn"}, "CARDLIST"},
        {CARDLIST_FULL, {"sell_btn"}, "CARD"},
        {GO_PVE, {"barrier_btn"}, "BARRIER"},
        {GO_PVE, {"tower_btn"}, "TOWER"},
        {GO_PVE_MALL, {"buy_btn"}, "MALL 7"},
        {GO_PVE_MALL, {"go_btn", "tower_btn"}, "TOWER"},
        {GO_PVP_MALL, {"buy_btn"}, "MALL 7"},
        {GO_PVP_MALL, {"go_btn", "arena_btn"}, "ARENA"},
        {GO_PVP_MALL, {"go_btn", "battleground_btn"}, "BATTLEGROUND"},
        {GO_PVP, {"go_btn", "pancratium_btn"}, "PANCRATIUM"},
        {GO_PVP, {"go_btn", "area_btn"}, "AREA"},
        {GO_TOPUP, {"topup_btn"}, "topup"},
        {GO_MALL, {"mall_btn"}, "MALL 7"},
        {JOIN_EVERYDAYAC, {"join_btn"}, "ACTIVITY_CONTENT"},
    };
    for (const auto& [kind, buttons, route] : cases) {
        SCOPED_TRACE(std::string(kind.name) + " " + buttons.back());
        show({kind, "You need more of this.<br/>Where would you like to look?", 7});
        if (buttons.size() > 1) press(buttons.front());
        shoot("alert-" + std::string(kind.name));
        press(buttons.back());
        // Reading empties the record, so a button that takes no route cannot pass on the name left
        // by the case before.
        EXPECT_EQ(std::exchange(entered, ""), route);
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(AlertTest, ViewsRaiseAllKindsButThoseThatOnlyCommandsAndModelsAskFor) {
    standIn<IgnoredRequest>(WEB_REQUEST);  // no server answers the shell's reports here
    GameManager shell;
    shell.init(*layers);
    loadAssets({"image/texture/firstTopupAward.png"});
    const auto gift = facade.proxy<model::Gift>().getGiftObj(1048);
    // Whether a view's event opens it. Asked for by a notification, every kind but RESTART opens.
    const std::pair<AlertKind, bool> kinds[] = {
        {WARNING_TIPS, true},  {OPERATING_TIPS, true}, {WHETHER, true},       {EXIT, true},
        {CARDLIST_FULL, true}, {GO_PVE, true},         {GO_PVE_MALL, true},   {GO_PVP, true},
        {GO_PVP_MALL, true},   {GO_TOPUP, true},       {GO_MALL, true},       {HELP, true},
        {TEXT, true},          {RESTART, false},       {ANNOUNCEMENT, false}, {RESTARTGAME, false},
        {UPDATEGAME, false},   {FIRST_TOPUP, false},   {RECEIVE_GIFT, false}, {JOIN_EVERYDAYAC, false},
    };
    // Compares the number of popups before and after asking, then empties the layer, so that the
    // next kind starts from a bare one.
    const auto opens = [this](const std::function<void()>& ask) {
        const int before = layers->popupLayer()->numChildren();
        ask();
        loop.advance(300);
        const bool opened = layers->popupLayer()->numChildren() > before;
        // Walks a copy of the list, because each removal changes the layer's own children.
        for (const auto& child : std::vector(layers->popupLayer()->children())) {
            // What PopUpManager knows as a popup has to be taken down through it; anything else on
            // the layer is simply detached.
            PopUpManager::isPopUp(*child) ? PopUpManager::removePopUp(*child) : child->removeFromParent();
        }
        return opened;
    };
    for (const auto& [kind, isRaised] : kinds) {
        // One request serves every kind, so it fills the gift and the notices as well as the text,
        // even for kinds that show neither.
        const AlertRequest request{.kind = kind, .text = "Not now.", .gift = gift, .notices = Value::list()};
        EXPECT_EQ(opens([&] { raiseAlert(*layers->uiLayer(), request); }), isRaised) << kind.name;
        EXPECT_EQ(opens([&] { showAlert(request); }), kind != RESTART) << kind.name;
    }
}

// The commands behind the buttons are replaced by ones that do nothing, so pressing exit or
// restart leaves the test running.
TEST_F(AlertTest, DemandsHaveOneWayOut) {
    standIn<Ignored>(EXIT_GAME);
    standIn<Ignored>(RESTART_GAME);
    standIn<Ignored>(UPDATE_GAME);
    const auto& addresses = record(UPDATE_GAME);
    for (const auto& [kind, button] :
         {std::pair{EXIT, "exit_btn"}, {RESTARTGAME, "update_btn"}, {UPDATEGAME, "update_btn"}}) {
        show({.kind = kind, .text = "The game cannot go on.", .address = "https://example.org/new"});
        // A touch outside must not dismiss a demand; the press further down still needs its
        // button.
        pressOutside();
        EXPECT_FALSE(find("close_btn"));
        shoot("alert-" + std::string(kind.name));
        press(button);
        EXPECT_FALSE(isOpen());
    }
    // All three requests carry the address, yet it is sent once: RESTARTGAME has a button of the
    // same name but does not ask for the update.
    EXPECT_EQ(addresses, Texts{"https://example.org/new"});
}

TEST_F(AlertTest, AQuestionIsLeftOnceWhicheverWayItGoes) {
    std::string heard;
    // The word is captured as a pointer to a literal, which outlives the call, while `heard` is
    // shared by all three callbacks.
    const auto note = [&](const char* word) { return owner.owned([&heard, word] { heard += word; }); };
    const AlertRequest question{
        .kind = WHETHER,
        .text = "Aldric helped you win this fight. Would you like to ask him to be your friend?",
        .onYes = note("yes "),
        .onNo = note("no "),
        .onLeave = note("left;"),
        .isTrueLabel = true};
    show(question);
    shoot("alert-WHETHER");
    press("yes_btn");
    show(question);
    press("close_btn");
    show(question);
    stage->tap({808, 245});  // the close icon
    loop.advance(300);
    show(question);
    changeScreen();
    // The yes button gives "yes left;" and the no button "no left;". The icon and the change of
    // screen answer nothing and give "left;" alone. So onLeave runs once per showing, after the
    // answer if there is one.
    EXPECT_EQ(heard, "yes left;no left;left;left;");

    // The blank screen is still up from the change above and has to go before it can be created
    // again.
    removeMediator(kBlankScreen);
    // With isMandatoryRemove set, the alert stays up through a change of screen, which took the
    // earlier question away.
    show({.kind = WHETHER, .isMandatoryRemove = true});
    changeScreen();
    EXPECT_TRUE(isOpen());
}

TEST_F(AlertTest, AWarningRunsItsFunctionOnlyByItsButtonAndIsLeftEitherWay) {
    std::string heard;
    const AlertRequest warning{.kind = WARNING_TIPS,
                               .text = "The boss has fled.",
                               .onYes = owner.owned([&heard] { heard += "ok "; }),
                               .onLeave = owner.owned([&heard] { heard += "left;"; })};
    show(warning);
    shoot("alert-WARNING_TIPS");
    // On a warning close_btn is the button that confirms and runs onYes, whereas on a WHETHER
    // question the same name is the refusal.
    press("close_btn");
    show(warning);
    stage->tap({808, 245});  // the close icon
    loop.advance(300);
    EXPECT_EQ(heard, "ok left;left;");
    EXPECT_FALSE(isOpen());
}

TEST_F(AlertTest, TheDestinationsFoldAndUnfold) {
    show({GO_PVP, "Win more honour."});
    EXPECT_FALSE(find("buy_btn"));
    // Three presses leave the row unfolded, so the touch outside that follows has something to
    // fold. That touch folds the row and leaves the alert itself open.
    for (const bool isUnfolded : {true, false, true}) {
        press("go_btn");
        EXPECT_EQ(find("arena_btn") != nullptr, isUnfolded);
    }
    pressOutside();
    EXPECT_FALSE(find("arena_btn"));
    EXPECT_TRUE(isOpen());

    // A touch outside folds the row while it is still unfolding.
    tap("go_btn");
    loop.advance(100);
    EXPECT_TRUE(find("arena_btn"));
    pressOutside();
    EXPECT_FALSE(find("arena_btn"));
}

TEST_F(AlertTest, AToastLetsTouchesThroughAndGoesAfterTwoSeconds) {
    showAlert({OPERATING_TIPS, "Not enough stamina."});
    // 1100 ms is well inside the two seconds, and the 1000 ms further down bring the total to
    // 2100, just past them.
    loop.advance(1100);
    shoot("alert-toast");
    // The toast is still open at this moment, yet the hit at this point finds nothing that belongs
    // to the layers.
    EXPECT_FALSE(layers->contains(stage->hitTest({568, 320})));
    EXPECT_TRUE(isOpen());
    loop.advance(1000);
    EXPECT_FALSE(isOpen());
}

TEST_F(AlertTest, NotesCloseOnlyByATouchOutside) {
    const auto gift = facade.proxy<model::Gift>().getGiftObj(1048);
    // Each kind has its own point inside, where a touch must leave the note open.
    for (const auto& [kind, inside] :
         {std::pair{HELP, Point{700, 560}}, {TEXT, {568, 320}}, {RECEIVE_GIFT, {568, 130}}}) {
        show({.kind = kind, .text = "Heroes grow.<br/><font color=\"#8FE36B\">Feed them cards.</font>", .gift = gift});
        loop.advance(300);
        shoot("alert-" + std::string(kind.name));
        stage->tap(inside);
        EXPECT_TRUE(isOpen()) << kind.name;
        pressOutside();
        EXPECT_FALSE(isOpen()) << kind.name;
    }
}

TEST_F(AlertTest, TheHelpTextNarrowsOnAPhoneWhoseSidesAreCutSoThatItsRightEndStaysInView) {
    // A cut of 60 still leaves the full width of 660 and a cut of 100 takes 40 off it. Going back
    // to 0 shows that the width is worked out at each opening and not kept from the last one.
    for (const auto& [cut, width] : {std::pair{60, 660.0}, {100, 620.0}, {0, 660.0}}) {
        Config::PADDING_L = cut;
        show({.kind = HELP, .text = "Heroes grow."});
        const auto* text = findShown<GScrollText>(*stage, [](const GScrollText&) { return true; });
        ASSERT_TRUE(text) << cut;
        EXPECT_EQ(text->width(), width) << cut;
        pressOutside();
    }
}

TEST_F(AlertTest, MalformedNoticesShowAnEmptyWindow) {
    // The value is not a list at all, so there are no rows to build, but the window must still
    // offer its way out.
    show({.kind = ANNOUNCEMENT, .notices = Value(false)});
    EXPECT_TRUE(find("close_btn"));
    EXPECT_FALSE(find("row_0"));
}

TEST_F(AlertTest, TheFirstTopUpOfferLeadsOnAndFreesItsPicture) {
    // The tally is a reference that goes on counting, so it is taken before the press it should
    // notice.
    const int& topUps = count(*layers, GO_TO_TOPUP);
    enter(EnterType::FIRST_TOPUP_AWARD);
    loop.advance(500);
    shoot("alert-FIRST_TOPUP");
    EXPECT_EQ(texts().front(), "200 diamonds");
    press("topup_btn");
    EXPECT_EQ(topUps, 1);
    EXPECT_FALSE(isOpen());
    // The picture is in the library only while the offer is up; closing the offer must release it.
    EXPECT_FALSE(Manager::uiLibrary().getTexture("firstTopupAward"));
}

}  // namespace
}  // namespace velmor
