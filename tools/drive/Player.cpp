/*
 * Plays one written step of a journey against the client, on virtual time. The step's text is cut
 * into words, a table picks the handler by the leading phrase, and the handler takes its arguments
 * from the words that remain. Input handlers act on the stage or window and then let time pass, so
 * that the client can answer; most checks repeat a condition until it holds or the step's patience
 * runs out. The finger's position outlives a step, so press, move and release can be written as
 * separate steps. Whatever goes wrong ends in a Failure.
 */
#include "drive/Player.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/controls/Control.h"
#include "platform/mvc/Facade.h"
#include "platform/value/Json.h"
#include "platform/value/Number.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/events/EnterType.h"

namespace drive {
namespace {

using namespace platform;

// Virtual milliseconds.
constexpr double kPatience = 10'000;
// The time from a press to what follows it, so a plain tap holds the finger down for 50 ms.
constexpr double kPress = 50;
constexpr double kReaction = 50;
constexpr double kLongestArrival = 600;  // for a target that is still sliding or zooming into place
constexpr double kRestBeforeLift = 200;  // so that a drag does not throw what it drags
constexpr double kScrollRest = 300;
constexpr double kQuiet = 500;  // in which what must not happen gets its chance

// A slide is spread over this many frames, with one touch move in each.
constexpr int kSlideFrames = 12;
constexpr int kMostNotches = 200;
// The server's wall clock is eight hours ahead of UTC, which is 28,800,000 ms.
constexpr double kServerZoneMilliseconds = 8 * 3600'000.0;

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"enter", Key::Enter}, {"tab", Key::Tab},     {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left},   {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End},
};

/// Reads "[YYYY-MM-DD] HH:MM[:SS]" on the server's wall clock; without a date it is the day of `now`.
double readWallTime(Words& words, double now) {
    // Adding the zone first makes gmtime_r yield the server's date: at 17:00 UTC on January 5 it
    // is already the 6th there, and a time without a date means the 6th.
    const std::time_t today = toInt64((now + kServerZoneMilliseconds) / 1000);
    std::tm time{};
    gmtime_r(&today, &time);
    // The formats without seconds leave this field alone, so "20:00" means 20:00:00 and not the
    // current second.
    time.tm_sec = 0;
    const std::string text = words.rest();
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%H:%M:%S", "%H:%M"}) {
        // Each format starts from a fresh copy, because a failed strptime may already have filled
        // some fields.
        std::tm read = time;
        const char* end = strptime(text.c_str(), format, &read);
        // A format counts only if it uses up the whole text, so "%H:%M" cannot take "20:00:30".
        // Taking the zone off again turns 20:00 on the server into 12:00 UTC.
        if (end && *end == '\0') return static_cast<double>(timegm(&read)) * 1000 - kServerZoneMilliseconds;
    }
    throw Failure("a time is written as 2026-01-05 20:00:00, with or without the date and the seconds");
}

/// What a route takes, as a journey's author would read it.
std::string argumentsOf(const std::type_info& type) {
    if (type == typeid(std::nullptr_t)) return "no argument";
    if (type == typeid(int)) return "a whole number";
    if (type == typeid(std::string)) return "a text";
    int status = 0;
    // __cxa_demangle allocates the name with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    std::string written = status == 0 ? name.get() : type.name();
    constexpr std::string_view kGame = "velmor::";
    for (auto at = written.find(kGame); at != std::string::npos; at = written.find(kGame))
        written.erase(at, kGame.size());
    return written + ", which a step cannot write";
}

/// The number that a word writes, if it is whole and fits an int.
std::optional<int> wholeNumberIn(const std::string& word) {
    const double number = parseNumber(word);
    // "3000000000" fails here, being above 2147483647; "7.5" passes but then differs from its
    // truncation, 7.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    if (!fits || number != std::trunc(number)) return std::nullopt;  // not-a-number fits nowhere
    return toInt(number);
}

/// What a step's argument gives a route whose body is of that type.
std::any bodyFor(const std::string& route, const std::type_info& type, const std::string& word) {
    if (type == typeid(std::string)) return unquoted(word);
    // For a type that is neither text nor int the number stays empty, so an argument given to a
    // route that takes none also ends in the failure below.
    const std::optional<int> number = type == typeid(int) ? wholeNumberIn(word) : std::nullopt;
    if (!number) throw Failure(fmt::format("the route {} takes {}", route, argumentsOf(type)));
    return *number;
}

}  // namespace

void Player::play(const Step& step) {
    // A row of the step table. The handler gets the words after the phrase and must take all that
    // belong to it, since any left over fail the step.
    struct Verb {
        std::string_view phrase;
        void (Player::*run)(Words&);
        bool isAction = false;
    };
    // A phrase stands before any shorter one that it begins with.
    static constexpr Verb kVerbs[] = {
        {"tap", &Player::tap, true},
        {"jab", &Player::jab, true},
        {"drag", &Player::drag, true},
        {"press", &Player::press, true},
        {"move", &Player::move},
        {"release", &Player::release},
        {"scroll", &Player::scroll, true},
        {"type", &Player::type, true},
        {"key", &Player::key, true},
        {"back", &Player::back, true},
        {"enter", &Player::enter, true},
        {"pause", &Player::pause, true},
        {"resume", &Player::resume, true},
        {"restart", &Player::restart, true},
        {"wait", &Player::wait},
        {"skip", &Player::skip},
        {"clock", &Player::clock},
        {"account", &Player::account},
        {"fail payment", &Player::failPayment},
        {"timed events", &Player::timedEvents},
        {"window", &Player::window},
        {"server", &Player::server},
        {"allow", &Player::allow},
        {"await gone", &Player::awaitGone},
        {"await quit", &Player::awaitQuit},
        {"await", &Player::await},
        {"expect text", &Player::expectText},
        {"expect call", &Player::expectCall},
        {"expect calls", &Player::expectCalls},
        {"expect count", &Player::expectCount},
        {"expect enabled", &Player::expectEnabled},
        {"expect disabled", &Player::expectDisabled},
        {"expect no text", &Player::expectNoText},
        {"expect no call", &Player::expectNoCall},
        {"expect no", &Player::expectNo},
        {"expect", &Player::await},
        {"shot", &Player::shot},
        {"tree", &Player::tree},
    };
    Words words(step.text);
    // Taken off before the verb is read, so any step may end in it and no handler sees it: "await
    // X within 3000" waits up to 3000 ms. It is set anew for each step.
    patience_ = words.acceptLast("within").value_or(kPatience);
    for (const Verb& verb : kVerbs) {
        if (!words.accept(verb.phrase)) continue;
        // The mark comes before the handler runs, so that calls which the action sets off fall
        // after it.
        if (verb.isAction) session_.calls().markAction();
        (this->*verb.run)(words);
        // This and the check for leftover words come after the handler, so a step with a word too
        // many has already acted when it fails.
        session_.throwFaults();
        return words.requireEnd();
    }
    throw Failure("there is no such step");
}

void Player::tap(Words& words) {
    press(words);
    release(words);
}

// Lets only one frame pass, so the next jab can land before the client has reacted to this one.
// The finger's stored position is not changed.
void Player::jab(Words& words) {
    const Point place = readPlace(words);
    session_.client().loop().guarded([&] { stage().tap(place); });
    session_.advance(Loop::kFrameMilliseconds);
}

void Player::drag(Words& words) {
    press(words);
    // The word is optional, so that "drag X by 0 -50" works too: move itself reads the "by".
    words.accept("to");
    move(words);
    release(words);
}

void Player::press(Words& words) {
    // Kept after the step, for the move and release that follow it.
    finger_ = readPlace(words);
    session_.client().loop().guarded([this] { stage().touchBegan(finger_); });
    session_.advance(kPress);
}

void Player::move(Words& words) {
    // The offset counts from where the finger is: from 100 200, "by 0 -50" ends at 100 150. Braces
    // guarantee that x is taken from the words before y.
    if (words.accept("by")) return slideTo(finger_ + Point{words.number("x"), words.number("y")});
    // The end of a slide may be covered, so only the target's presence is required here.
    slideTo(readPlace(words, false));
}

void Player::release(Words&) {
    session_.client().loop().guarded([this] { stage().touchEnded(finger_); });
    session_.advance(kReaction);
}

void Player::scroll(Words& words) {
    // Read once, so in the "until" form the wheel keeps turning at the same point while the
    // content moves beneath it.
    const Point place = readPlace(words);
    const auto turnWheel = [&](double notches) {
        session_.client().loop().guarded([&] { stage().wheel(place, {0, notches}); });
        session_.advance(kScrollRest);
    };
    if (!words.accept("until")) return turnWheel(words.number("the number of notches"));

    const std::string target = words.word("the target");
    // A target that is already there needs no turn. Otherwise the wheel turns one notch at a time,
    // and the step fails if the target is still missing after 200.
    for (int notches = 0; !exists(target); ++notches) {
        if (notches == kMostNotches) throw Failure(target + " does not come into view");
        turnWheel(1);
    }
}

void Player::type(Words& words) {
    // Unquoted words are joined by single blanks; text that has several in a row needs quotes.
    const std::string text = unquoted(words.rest());
    session_.client().loop().guarded([&] { stage().dispatch(TEXT_INPUT, text); });
    session_.advance(kReaction);
}

void Player::key(Words& words) {
    const std::string name = words.word("the key");
    const auto* known = std::find_if(std::begin(kKeys), std::end(kKeys), [&](auto key) { return key.first == name; });
    if (known == std::end(kKeys)) throw Failure("there is no key " + name);
    // Each press gets its own reaction time, so "backspace 30" takes 1500 ms. A count of zero or
    // less sends nothing.
    for (int times = words.empty() ? 1 : toInt(words.number("the count")); times > 0; --times) sendKey(known->second);
}

void Player::back(Words&) {
    sendKey(Key::Back);
}

void Player::enter(Words& words) {
    const std::string route = words.text("the route");
    Client& client = session_.client();  // whose start fills the route table
    // The game takes a route without a row as nothing, and arguments of another type as none: either would come to
    // light only at a later step.
    const std::type_info* takes = velmor::hub<velmor::RouteTable>().bodyType(route);
    if (!takes) throw Failure("there is no route " + route);
    std::any body;
    // Without an argument the body stays empty, whatever type the route takes.
    if (!words.empty()) body = bodyFor(route, *takes, words.word("the argument"));
    client.loop().guarded([&] { velmor::enter(route, body); });
    session_.advance(kReaction);
}

void Player::pause(Words&) {
    session_.client().window().setActive(false);
    session_.advance(kReaction);
}

void Player::resume(Words&) {
    session_.client().window().setActive(true);
    session_.advance(kReaction);
}

void Player::wait(Words& words) {
    session_.advance(words.number("the time"));
}

void Player::skip(Words& words) {
    // Moves the clock in one jump and then runs a single frame, so the client meets the whole time
    // as one long frame, unlike with wait. A stopped client is not started for it.
    session_.clock().sleepUntil(session_.clock().monotonic() + words.number("the time"));
    if (session_.isRunning()) session_.frame();
}

void Player::clock(Words& words) {
    session_.clock().setWall(readWallTime(words, session_.clock().wall()));
}

void Player::restart(Words&) {
    session_.stopClient();
}

void Player::account(Words& words) {
    // Stored in the options as well, so that the choice also holds for a client started later.
    session_.clientOptions().account = words.text("the account");
    if (session_.isRunning()) session_.client().channel().setAccount(session_.clientOptions().account);
}

void Player::timedEvents(Words&) {
    session_.enableTimedEvents();
}

void Player::failPayment(Words&) {
    session_.client().channel().failNextPayment();
}

/// Before the client starts it also says whether the device is a phone; a running client's window is resized.
void Player::window(Words& words) {
    ClientOptions& options = session_.clientOptions();
    // Both numbers have to be read: "800x480" gives 2, while "800" alone gives 1 and fails. The
    // size goes straight into the options, where a later start finds it.
    if (std::sscanf(words.word("the size").c_str(), "%5dx%5d", &options.window.width, &options.window.height) != 2) {
        throw Failure("a size is written as 800x480");
    }
    if (!session_.isRunning()) {
        // Leaving the word out sets this to false, so a later "window" step before the start can
        // undo an earlier "phone".
        options.device.isPhone = words.accept("phone");
        return;
    }
    if (words.accept("phone")) throw Failure("a running client stays the device it started as");
    session_.client().loop().guarded(
        [&] { session_.client().window().resize(options.window.width, options.window.height); });
    session_.advance(kReaction);
}

void Player::server(Words& words) {
    session_.tellServer(words.rest());
}

void Player::allow(Words& words) {
    session_.allow(unquoted(words.rest()));
}

void Player::await(Words& words) {
    const std::string target = words.word("the target");
    require([&] { return exists(target); }, target + " does not appear");
}

void Player::awaitGone(Words& words) {
    const std::string target = words.word("the target");
    require([&] { return !exists(target); }, target + " does not go");
}

void Player::awaitQuit(Words&) {
    require([this] { return session_.client().loop().isQuitting(); }, "the client does not quit");
}

void Player::expectNo(Words& words) {
    const std::string target = words.word("the target");
    // The target is looked for once, after the quiet time, so one that is just going away when the
    // step begins does not fail it.
    session_.advance(kQuiet);
    if (exists(target)) throw Failure(target + " is there");
}

void Player::expectCount(Words& words) {
    const std::string target = words.word("the target");
    const int expected = toInt(words.number("the count"));
    // Counts afresh at each call, so the failure tells the number at the end of the wait.
    const auto count = [&] { return std::ssize(scene().find(target)); };
    if (!session_.advanceUntil(patience_, [&] { return count() == expected; })) {
        throw Failure(fmt::format("there are {}", count()));
    }
}

void Player::expectEnabled(Words& words) {
    requireEnabled(words, true);
}

void Player::expectDisabled(Words& words) {
    requireEnabled(words, false);
}

void Player::expectText(Words& words) {
    require(readTextCheck(words), "the text is not shown");
}

void Player::expectNoText(Words& words) {
    const auto isShown = readTextCheck(words);
    session_.advance(kQuiet);
    if (isShown()) throw Failure("the text is shown");
}

void Player::expectCall(Words& words) {
    const std::string method = words.text("the method");
    // Has to be taken off the end before the rest is parsed as JSON: in "expect call buy [1,2]
    // result 5" the arguments are [1,2]. Without it the result is 0.
    const int result = toInt(words.acceptLast("result").value_or(0));
    const auto args = words.empty() ? std::nullopt : std::optional(json::parse(words.rest()));
    require([&] { return session_.calls().claim(method, args, result); }, "there is no such call");
    session_.advance(kReaction);
}

void Player::expectNoCall(Words& words) {
    const std::string method = words.text("the method");
    session_.advance(kQuiet);
    if (session_.calls().hasRecentUnclaimed(method)) throw Failure("there is such a call");
}

void Player::expectCalls(Words& words) {
    const std::string method = words.text("the method");
    const int expected = toInt(words.number("the count"));
    // Whether this succeeds does not matter, since the count below decides. The quiet time after
    // it gives surplus calls their chance: with 2 expected, a third that arrives in it fails the
    // step.
    session_.advanceUntil(patience_, [&] { return session_.calls().count(method) >= expected; });
    session_.advance(kQuiet);
    if (const int count = session_.calls().count(method); count != expected) {
        throw Failure(fmt::format("there are {}", count));
    }
}

void Player::shot(Words& words) {
    fmt::print("{}\n", session_.saveShot(words.text("the name")));
}

void Player::tree(Words& words) {
    const std::string target = words.empty() ? "" : words.word("the target");
    require([&] { return !scene().find(target).empty(); }, target + " does not appear");
    for (DisplayObject* root : scene().find(target)) fmt::print("{}", scene().tree(*root));
}

void Player::require(const std::function<bool()>& condition, const std::string& complaint) {
    if (!session_.advanceUntil(patience_, condition)) throw Failure(complaint);
}

Point Player::readPlace(Words& words, bool mustBeUncovered) {
    // Plain coordinates are used as they are, with no wait and no check of what lies there.
    if (words.startsWithNumber()) return {words.number("x"), words.number("y")};

    const std::string target = words.word("the target");
    require([&] { return !scene().find(target).empty(); }, target + " does not appear");
    // Runs before the "at" share is used, so the box below is measured once the target has come to
    // rest. With a share the target must still be reachable somewhere, but the chosen point itself
    // is not checked.
    const std::optional<Point> touched = mustBeUncovered ? std::optional(restingTouchPoint(target)) : std::nullopt;
    const bool hasShare = words.accept("at");
    if (touched && !hasShare) return *touched;

    const Point share = hasShare ? Point{words.number("x"), words.number("y")} : Point{0.5, 0.5};
    const Rect box = scene().find(target).front()->boundsIn(nullptr);
    // A box at x 100 that is 200 wide gives x 150 for a share of 0.25, and its middle, 200,
    // without a share.
    return {box.x + box.width * share.x, box.y + box.height * share.y};
}

Point Player::restingTouchPoint(const std::string& target) {
    std::optional<Point> point;
    const auto look = [&] {
        const Scene::Objects found = scene().find(target);
        // Stores the new point and hands back the previous one, so that one look yields both sides
        // of the comparison.
        return std::exchange(point, found.empty() ? std::nullopt : scene().touchPoint(*found.front()));
    };
    const auto isReachable = [&] {
        look();
        return point.has_value();
    };
    const std::string complaint = target + " is covered, or takes no touches";
    require(isReachable, complaint);
    // Puts a frame between the first look and the next; without it a moving target could be
    // compared with itself at the same instant.
    session_.frame();
    // Two equal looks in a row mean rest: x values of 300, 340, 340 stop at the third. A target
    // still moving after 600 ms is touched at its latest point, without a failure.
    session_.advanceUntil(kLongestArrival, [&] {
        const std::optional<Point> before = look();
        return before == point;
    });
    // Two empty looks are equal as well, so a target that got covered meanwhile ends the wait
    // above without a point and is given the full patience again.
    if (!point) require(isReachable, complaint);
    return *point;
}

void Player::slideTo(Point end) {
    // Copied because finger_ changes in every frame, while the shares are measured from the start.
    const Point start = finger_;
    for (int frame = 1; frame <= kSlideFrames; ++frame) {
        const double share = static_cast<double>(frame) / kSlideFrames;
        // From 0 to 120 the finger advances by 10 in each frame. At the last share, 1, std::lerp
        // gives exactly the end.
        finger_ = {std::lerp(start.x, end.x, share), std::lerp(start.y, end.y, share)};
        session_.client().loop().guarded([this] { stage().touchMoved(finger_); });
        session_.advance(Loop::kFrameMilliseconds);
    }
    session_.advance(kRestBeforeLift);
}

void Player::sendKey(Key key) {
    session_.client().loop().guarded([&] { stage().dispatch(KEY_DOWN, {key}); });
    session_.advance(kReaction);
}

bool Player::exists(const std::string& target) {
    const Scene now = scene();
    // A target is either the name of a registered mediator or a pattern for objects in the scene,
    // and one match is enough.
    return Facade::current().retrieveMediator(target) || !now.find(target).empty();
}

std::function<bool()> Player::readTextCheck(Words& words) {
    const std::string wanted = words.text("the text");
    const std::string target = words.accept("in") ? words.word("the target") : "";
    // Waits here only for the target; whether the text is there is left to the returned check.
    require([&] { return !scene().find(target).empty(); }, target + " does not appear");
    // Captured by value, because the check runs after these locals are gone. It searches the scene
    // anew at each call, so it also finds a target that has been rebuilt.
    return [this, wanted, target] {
        const Scene now = scene();
        for (DisplayObject* root : now.find(target)) {
            for (const std::string& text : now.texts(*root)) {
                if (holdsText(text, wanted)) return true;
            }
        }
        return false;
    };
}

void Player::requireEnabled(Words& words, bool enabled) {
    const std::string target = words.word("the target");
    const auto isSo = [&] {
        const Scene::Objects found = scene().find(target);
        // Only the first match counts. If it is missing or not a Control, it is neither enabled
        // nor disabled, so both kinds of step fail once patience runs out.
        const auto* control = found.empty() ? nullptr : dynamic_cast<const Control*>(found.front());
        return control && control->isEnabled() == enabled;
    };
    require(isSo, fmt::format("{} is no {} control", target, enabled ? "enabled" : "disabled"));
}

}  // namespace drive
