/*
 * Checks how long listeners, timers, commands and mediators stay alive, and in what order they
 * run. Most tests use Node, which sends events, owns handlers and counts its calls, so the count
 * shows whether a handler ran after its owner had ended. Handlers run during a dispatch or a loop
 * step, and the tests end or destroy their owners in the middle of one.
 */
#include <gtest/gtest.h>

#include "platform/event/Observable.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Diagnostics.h"
#include "platform/loop/Loop.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "support/WakeableClock.h"

namespace platform {
namespace {

constexpr EventType<int> PING{"ping"};
constexpr Topic<int> NEWS{"news"};

// Makes end() public so that tests can end an owner without destroying it. The parent is a plain
// pointer, so a parent has to outlive the events that bubble through it.
struct Node : EventDispatcher {
    using Owner::end;
    EventDispatcher* bubbleParent() const override { return parent; }
    void count() { ++calls; }

    Node* parent = nullptr;
    int calls = 0;
    Observable<int> level{*this, "level"};
    Observable<int> other{*this, "other"};
};

TEST(Events, ListenersHearByPriorityThenInOrderAndBubbleUntilStopped) {
    Node top, middle, leaf;
    leaf.parent = &middle;
    middle.parent = &top;
    std::string heard;
    top.listen(leaf, PING, [&] { heard += "b"; });
    top.listen(leaf, PING, [&](int data) { heard += std::to_string(data); });
    top.listen(
        leaf, PING, [&] { heard += "a"; }, 1);
    top.listen(middle, PING, [&](Event& event) { event.stopPropagation(); });
    top.listen(middle, PING, [&] { heard += "m"; });
    top.listen(top, PING, [&] { heard += "t"; });
    // Priority 1 puts "a" first, and the other two follow in the order they were added. Stopping
    // at the middle node still lets its own later listener add "m", but the top node hears
    // nothing.
    leaf.bubble(PING, 7);
    EXPECT_EQ(heard, "ab7m");
}

TEST(Events, AnEndedOwnerHearsTheEventInFlightAndADestroyedOneDoesNot) {
    Node source, ended;
    auto destroyed = make<Node>();
    // Registered first, so it ends one owner and destroys the other while their listeners still
    // wait for the same event.
    source.listen(source, PING, [&] {
        ended.end();
        destroyed.reset();
    });
    destroyed->listen(source, PING, &Node::count);
    ended.listen(source, PING, &Node::count);
    ended.listen(source, PING, &Node::count);
    source.dispatch(PING, 1);
    source.dispatch(PING, 2);
    // Listening twice with the same method counts once, the event in flight is still heard, and
    // the second dispatch is not.
    EXPECT_EQ(ended.calls, 1);
}

TEST(Events, WatchTellsOfItsOwnFieldsRealChanges) {
    Node record, view;
    std::vector<std::pair<int, int>> changes;
    view.watch(record.level, [&](int now, int old) { changes.emplace_back(now, old); });
    view.watch(record.level, &Node::count);
    view.watch(record.other, &Node::count);
    record.level = 3;
    // Assigning the value it already has tells nobody.
    record.level = 3;
    record.other = 1;
    record.level += 1;
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 0}, {4, 3}}));
    // Two changes of level and one of other. Both fields belong to one record, yet neither sets
    // off the other's watchers.
    EXPECT_EQ(view.calls, 3);
}

TEST(Loop, TimersFireAsOftenAsDueAndEndWithTheirOwner) {
    Loop loop;
    Node fast, gone;
    fast.every(5, &Node::count);
    gone.after(50, &Node::count);
    gone.after(10, &Node::count).cancel();
    loop.advance(20);
    gone.end();
    // advance(20) may stop on a frame a little past 20, so the rest is measured from now(). A
    // period of 5 ms then fires 200 times in 1000 ms, several times in one frame if need be.
    loop.advance(1000 - loop.now());
    EXPECT_EQ(fast.calls, 200);
    EXPECT_EQ(gone.calls, 0);
}

TEST(Loop, AWatcherHearsEachOneShotTimerWithTheTimeFromItsStart) {
    const auto clock = make<VirtualClock>();
    Loop loop(clock, 1);
    std::vector<std::pair<double, double>> heard;
    loop.watchTimers([&heard](double delay, double waited) { heard.emplace_back(delay, waited); });
    Node node;
    node.every(100, &Node::count);
    loop.step();
    clock->sleepUntil(clock->monotonic() + 7);  // work done in the frame before the timer starts
    // Due times count from the start of the frame, so starting 7 ms into it leaves 493 ms to wait.
    node.after(500, &Node::count);
    loop.advance(600);
    // The repeating timer fires several times in these 600 ms and is never reported.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 500);
    // Due 500 after the frame began; it fires in the first frame at or after that.
    EXPECT_GE(heard[0].second, 493);
    EXPECT_LT(heard[0].second, 493 + Loop::kFrameMilliseconds);
}

TEST(Loop, AWaiterBringsTheDueFrameForwardAndTheNextStillComesWhenItWould) {
    const auto clock = make<WakeableClock>();
    Loop loop(clock, 1);
    std::vector<double> frames;
    const Subscription drawing =
        loop.eachFrame(Loop::Phase::Draw, detached([&](double) { frames.push_back(loop.now()); }));
    Subscription waiting = loop.whileWaiting([] { return true; });
    for (int i = 0; i < 3; ++i) loop.step();
    const double frame = Loop::kFrameMilliseconds;
    const double early = WakeableClock::kWokenAfter;
    // Each woken a millisecond into its wait: one frame to each frame's time, never more.
    ASSERT_EQ(frames.size(), 3u);
    // Each frame is woken early by the same amount, measured from a fixed grid. If the next frame
    // were counted from the early one, the times would drift and frames would come too often.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(frames[i], i * frame + early);

    waiting.cancel();
    const int waits = clock->waits;
    loop.advance(100);
    // Without a waiter the loop goes back to its plain sleep and makes no further wakeable waits.
    EXPECT_EQ(clock->waits, waits);
    EXPECT_DOUBLE_EQ(frames[3], 4 * frame);  // the fourth frame's time had begun before the waiter was cancelled
    EXPECT_DOUBLE_EQ(frames.back() - frames[frames.size() - 2], frame);
}

TEST(Loop, AnEndedTimerLetsGoOfWhatItHoldsWithTheFrame) {
    Loop loop;
    Node view;
    const auto record = make<Node>();
    // The handler holds a reference to the record for an hour unless ending the view releases it.
    view.after(3600'000, [record] {});
    view.end();
    loop.step();
    EXPECT_EQ(record.use_count(), 1);
}

TEST(Loop, AnErrorIsReportedAndTheFrameGoesOn) {
    Loop loop;
    Node node;
    std::string report;
    node.listen(loop, UNCAUGHT_ERROR, [&](const UncaughtError& error) { report = error.name + ": " + error.message; });
    // The thrown error must cost only this handler: the one posted next runs in the same step.
    loop.post(node.owned([] { throw std::range_error("too far"); }));
    loop.post(node.owned(&Node::count));
    loop.step();
    EXPECT_EQ(report, "std::range_error: too far");
    EXPECT_EQ(node.calls, 1);
}

struct Listener : Mediator {
    Listener(std::string_view name, std::function<void(int)> handler) : Mediator(name) { addEvent(NEWS, handler); }
};

struct EchoLaterCommand : Command {
    void execute(int number) {
        number_ = number;
        // The work outlives execute(), so retained() has to keep the command alive until echo()
        // has run. The echo is negative and comes back here as a notification, and the test on the
        // sign stops it from echoing forever.
        if (number > 0) Loop::current().post(retained(&EchoLaterCommand::echo));
    }
    void echo() { send(NEWS, -number_); }

    int number_ = 0;
};

TEST(Facade, ARemovedMediatorMissesTheNotificationInFlightAndARetainedCommandFinishes) {
    Loop loop;
    Facade facade;
    std::vector<int> heard;
    facade.registerCommand<EchoLaterCommand>(NEWS);
    facade.registerMediator(make<Listener>("first", [&](int number) {
        heard.push_back(number);
        // Removes the second mediator while the notification is on its way to it, so its handler
        // must not run. The echo of -4 repeats the removal when nothing is left to remove.
        facade.removeMediator("second");
    }));
    facade.registerMediator(make<Listener>("second", [](int) { FAIL(); }));
    facade.send(NEWS, 4);
    loop.step();
    EXPECT_EQ(heard, (std::vector{4, -4}));
    // A topic is known by its name, so using that name with another data type is an error.
    EXPECT_THROW(facade.send(Topic<std::string>{NEWS.name}, "four"), std::logic_error);
}

}  // namespace
}  // namespace platform
