/*
 * Advances a loop by set times and counts how often AnimationManager updates its registered items.
 * Both tests share the fixture's loop, clock and item, and a stopped clock updates nothing, so
 * start() comes before the time that is counted.
 */
#include "core/animation/AnimationManager.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"

namespace velmor {
namespace {

struct Item : platform::Owner, IAnimation {
    void update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    int speed() const override { return givenSpeed; }
    void setSpeed(int speed) override { givenSpeed = speed; }
    bool isRemove() const override { return finished; }

    int updates = 0;
    int givenSpeed = 0;
    bool finished = false;
    std::function<void()> onUpdate;
};

struct AnimationClock : testing::Test {
    platform::Loop loop;
    AnimationManager clock;
    Item item;
};

TEST_F(AnimationClock, TicksAtItsSpeedEvenWhenThatIsFasterThanTheFrames) {
    clock.addItem(&item);
    clock.addItem(&item);
    clock.start();
    clock.start();
    // Adding the item or starting the clock twice must not double the rate: 310 ms still give 10
    // updates.
    loop.advance(310);
    EXPECT_EQ(item.updates, 10);

    // 3.5 reaches the item as 3, and the rate is three times the first one, about 30 updates in
    // 300 ms.
    clock.setSpeed(2 * 1.75);
    EXPECT_EQ(item.speed(), 3);
    item.updates = 0;
    loop.advance(300);
    EXPECT_NEAR(item.updates, 30, 1);

    clock.stop();
    clock.setSpeed(0);
    item.updates = 0;
    loop.advance(100);
    // The 100 ms spent stopped are not made up after the restart.
    clock.start();
    loop.advance(40);
    EXPECT_EQ(item.updates, 1);
}

TEST_F(AnimationClock, CarriesOnWhileItemsComeAndGo) {
    auto destroyed = std::make_unique<Item>();
    Item unregistered, finished, newcomer;
    finished.finished = true;
    // Runs within a tick, so the items change while they are being updated. Later ticks repeat the
    // three calls, which then have nothing left to do.
    item.onUpdate = [&] {
        destroyed.reset();
        clock.delItem(&unregistered);
        clock.addItem(&newcomer);
    };
    for (Item* each : {&item, destroyed.get(), &unregistered, &finished}) clock.addItem(each);
    clock.start();
    loop.advance(100);
    EXPECT_EQ(item.updates, 3);
    // Added during the first of the three ticks, it is first updated in the second.
    EXPECT_EQ(newcomer.updates, 2);
    EXPECT_EQ(unregistered.updates + finished.updates, 0);
}

}  // namespace
}  // namespace velmor
