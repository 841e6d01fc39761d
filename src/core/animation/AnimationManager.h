#pragma once

#include <vector>

#include "core/animation/IAnimation.h"
#include "platform/event/EventDispatcher.h"

namespace velmor {

/// The animation clock: one timer that steps every animation of a fight, so that all of it speeds up together.
class AnimationManager : public platform::EventDispatcher {
public:
    /// The period at speed 1.
    static constexpr double kTickMilliseconds = 30;

    void start();
    /// The items stay registered.
    void stop();

    /// Registers an `IAnimation` that is also an `Owner`, once, and gives it the clock's speed. The clock does not keep
    /// the item alive: one that ends is dropped.
    template <class Item>
    void addItem(Item* item) {
        if (item) add(*item, item->lifeline());
    }
    void delItem(const IAnimation* item);

    int speed() const { return speed_; }
    /// Cut to a whole number, and at least 1. A running clock starts its next period now.
    void setSpeed(double speed);

private:
    struct Entry {
        IAnimation* item;  // null once unregistered; a tick clears the gaps
        platform::Lifeline lifeline;
    };

    void add(IAnimation& item, platform::Lifeline lifeline);
    IAnimation* itemAt(std::size_t index) const;
    void tick();

    std::vector<Entry> entries_;
    platform::Subscription timer_;
    int speed_ = 1;
};

}  // namespace velmor
