/*
 * Checks how written play-through steps are read, aimed at the display list and run against the
 * client. Journey files become steps with a place and a text, a Scene turns a target into display
 * objects and a touch point, a CallLog matches server calls, and a Player runs a step in a
 * Session. The Journey tests work on these parts without a client, while the Session and Player
 * tests set one up on the sample assets. Problems arrive as a thrown Failure, and failureOf turns
 * its message into a string so that the wording itself can be compared.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "drive/CallLog.h"
#include "drive/Journey.h"
#include "drive/Player.h"
#include "drive/Scene.h"
#include "drive/Session.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "support/GameTest.h"
#include "support/TestDevice.h"

namespace drive {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// The area's position is relative to the parent. Later children lie above earlier ones, so the
// order of calls decides what covers what.
Ref<Quad> addNamed(DisplayObjectContainer& parent, std::string name, Rect area) {
    const auto quad = parent.addChild(make<Quad>(area.width, area.height));
    quad->setName(std::move(name));
    quad->setPosition(area.x, area.y);
    return quad;
}

/// What the failure says, or "none".
std::string failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "none";
}

/// Against the sample pack and a stand-in server.
Options sampleSession() {
    // SDL reads the driver name when audio starts, so it has to be set before the Session is made.
    // The dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {.client = {.device = {.appFolder = velmor::sampleAssetsFolder() + "/.."}}};
}

TEST(Journey, StepsKeepTheirPlacesThroughIncludesAndQuotesKeepTheirBlanks) {
    const TempFolder folder;
    files::write(folder / "main", "# a comment\n\ninclude common/part\r\nback\n");
    // The quoted part holds a slash, escaped quotes, blanks and a "#", none of which may split or
    // end the step. The "#" after 50 lies outside the quotes and starts a comment.
    files::write(folder / "common/part", R"(tap row/"a / \"b\" # c"[2] within 50 # why)");
    // A file that includes itself has to end in a Failure rather than in endless recursion.
    files::write(folder / "endless", "include endless");
    const auto steps = readJourney(folder / "main");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_THAT(steps[0].place, AllOf(HasSubstr("part:1"), HasSubstr("main:3")));

    Words words(steps[0].text);
    // The option at the end is read before the words in front of it, so a target may be followed
    // by "within 50" without being mistaken for it.
    EXPECT_EQ(words.acceptLast("within"), 50);
    EXPECT_TRUE(words.accept("tap"));
    EXPECT_THAT(splitOutsideQuotes(words.word("target"), '/'), ElementsAre("row", R"("a / \"b\" # c"[2])"));
    EXPECT_THROW(words.number("x"), Failure);
    EXPECT_THROW(readJourney(folder / "endless"), Failure);
}

TEST(Journey, TargetsAreWhatAPlayerCouldSeeAndTouch) {
    Loop loop;
    const auto stage = make<Stage>();
    const Scene scene(*stage, stage->localBounds());
    const auto covered = addNamed(*stage, "buy", {0, 0, 20, 20});
    // Added after the first "buy" and as large as the stage, so that button has no point left to
    // touch.
    addNamed(*stage, "overlay", stage->localBounds());
    const auto popup = stage->addChild(make<Sprite>());
    popup->setClipRect(Rect{0, 0, 500, 500});
    const auto third = addNamed(*popup, "buy", {100, 200, 40, 40});
    // Two pixels higher than the first but to its right. The expected order still puts it second,
    // so such a small difference counts as the same row and x decides.
    const auto second = addNamed(*popup, "buy", {200, 98, 40, 40});
    const auto first = addNamed(*popup, "buy", {100, 100, 40, 40});
    // At y 600 this lies below the popup's clip of 500, so it must not be found.
    addNamed(*popup, "buy", {100, 600, 40, 40});
    addNamed(*popup, "buy", {300, 100, 40, 40})->setVisible(false);
    // Covers 110 to 130 both ways and with it the first button's centre at 120,120, so a touch
    // point has to be sought off the centre.
    addNamed(*popup, "badge", {110, 110, 20, 20});

    EXPECT_THAT(scene.find("b*y"), ElementsAre(first.get(), second.get(), third.get()));
    // The popup has no name and is addressed by its type. A negative index counts from the end of
    // the ordered matches.
    EXPECT_THAT(scene.find("Sprite/buy[-1]"), ElementsAre(third.get()));
    EXPECT_THAT(scene.find("buy[4]"), ElementsAre());
    EXPECT_EQ(stage->hitTest(scene.touchPoint(*first).value()), first.get());
    EXPECT_FALSE(scene.touchPoint(*covered));

    const auto caption = addNamed(*popup->addChild(make<Sprite>()), "caption", {300, 300, 40, 40});
    // A touch on an untouchable caption goes to what lies beneath, which is accepted. It is
    // refused once a visible plate lies above, and accepted again when that plate has alpha 0.
    caption->setTouchable(false);
    EXPECT_TRUE(scene.touchPoint(*caption)) << "on a background";
    const auto plate = addNamed(*popup, "plate", {290, 290, 60, 60});
    EXPECT_FALSE(scene.touchPoint(*caption));
    plate->setAlpha(0);
    EXPECT_TRUE(scene.touchPoint(*caption)) << "under an unseen touch area";
}

TEST(Journey, ExpectationsAreNotMetByAccident) {
    // A match must not cut a number in two: 15 runs on into 150, and "50 gold" starts inside it.
    // In "150/15" the slash separates the numbers.
    EXPECT_FALSE(holdsText("150 gold", "15"));
    EXPECT_FALSE(holdsText("150 gold", "50 gold"));
    EXPECT_TRUE(holdsText("150/15", "15"));

    CallLog calls;
    calls.add({"card.sell", Value::list({7}), 2015});
    calls.add({"card.sell", Value::list({8}), 0});
    // The arguments fit the first call, but its last value is 2015 and not 0, so nothing is
    // claimed.
    EXPECT_FALSE(calls.claim("card.sell", Value::list({7}), 0));
    // Without arguments the name and the last value suffice, which takes the second call. The same
    // claim then fails, as a call can be claimed once.
    EXPECT_TRUE(calls.claim("card.sell", std::nullopt, 0));
    EXPECT_FALSE(calls.claim("card.sell", std::nullopt, 0));
    EXPECT_TRUE(calls.hasRecentUnclaimed("card.*"));
    // The first call is still unclaimed, but from here on it no longer counts as recent.
    calls.markAction();
    EXPECT_FALSE(calls.hasRecentUnclaimed("card.*"));
}

TEST(Session, WhatTheClientLacksOrThrowsFailsTheFrameUnlessTheJourneyAllowedIt) {
    Session session(sampleSession());
    session.client();
    const auto failure = [&session] { return failureOf([&session] { session.frame(); }); };
    for (const char* kind : {"texture", "text", "font style", "glyph", "sound"}) {
        // A report is kept until the next frame throws it. Since the following round sees its own
        // message, a failed frame also clears what it reported.
        reportMissing(kind, "x");
        EXPECT_EQ(failure(), fmt::format("missing {} x", kind));
    }
    Loop::current().guarded([] { throw std::runtime_error("a broken view"); });
    EXPECT_THAT(failure(), HasSubstr("error a broken view"));

    // The pattern covers a kind with any name, so the missing sound passes while a texture of the
    // same name still fails.
    session.allow("missing sound *");
    reportMissing("sound", "click");
    EXPECT_EQ(failure(), "none");
    reportMissing("texture", "click");
    EXPECT_EQ(failure(), "missing texture click");
}

TEST(Player, AnEnterStepFailsAtOnceOnARouteWithoutARowOrOnArgumentsThatItDoesNotTake) {
    Session session(sampleSession());
    Player player(session);
    const auto failure = [&player](const std::string& step) {
        return failureOf([&] { player.play({.place = "test:1", .text = step}); });
    };
    // The whole message is compared. 1e12 is a whole number but too large for an int, and is
    // refused like 3.5.
    const std::pair<std::string, std::string> kCases[] = {
        {"enter TOWR 3", "there is no route TOWR"},
        {"enter MALL gold", "the route MALL takes a whole number"},
        {"enter MALL 3.5", "the route MALL takes a whole number"},
        {"enter MALL 1e12", "the route MALL takes a whole number"},
        {"enter HALL 3", "the route HALL takes no argument"},
        {"enter DETAILINFO 3", "the route DETAILINFO takes route::Detail, which a step cannot write"},
        // A known route that waits for a role does nothing.
        {"enter TOWER", "none"},
        {"enter MALL 10027", "none"},
        {"enter CARDINFO 12", "none"},
    };
    for (const auto& [step, expected] : kCases) EXPECT_EQ(failure(step), expected) << step;
}

}  // namespace
}  // namespace drive
