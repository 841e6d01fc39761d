/*
 * Steps the registered animations from one repeating timer. Entries hold a raw pointer beside a
 * lifeline, and the pointer is followed only while the lifeline is alive. Unregistering just nulls
 * the entry and the next tick erases it, so indexes stay valid while updates add or remove items.
 */
#include "core/animation/AnimationManager.h"

#include <algorithm>

#include "platform/value/Number.h"

namespace velmor {

void AnimationManager::start() {
    // At speed 2 the period is 30 / 2 = 15 milliseconds.
    if (!timer_.isActive()) timer_ = every(kTickMilliseconds / speed_, &AnimationManager::tick);
}

void AnimationManager::stop() {
    timer_.cancel();
}

void AnimationManager::delItem(const IAnimation* item) {
    for (Entry& entry : entries_) {
        if (entry.item == item) entry.item = nullptr;
    }
}

void AnimationManager::setSpeed(double speed) {
    // 2.9 becomes 2 and 0 becomes 1, so `start` never divides by zero.
    speed_ = std::max(1, platform::toInt(speed));
    if (timer_.isActive()) {
        stop();
        start();
    }
    // The loop goes by index because an overridden `setSpeed` may register items and so reallocate
    // the vector.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (IAnimation* item = itemAt(index)) item->setSpeed(speed_);
    }
}

void AnimationManager::add(IAnimation& item, platform::Lifeline lifeline) {
    // The lifeline is compared too, since a new item can get the address of one that has ended.
    const auto isItem = [&](const Entry& entry) { return entry.item == &item && entry.lifeline == lifeline; };
    if (std::none_of(entries_.begin(), entries_.end(), isItem)) entries_.push_back({&item, std::move(lifeline)});
    item.setSpeed(speed_);
}

IAnimation* AnimationManager::itemAt(std::size_t index) const {
    return entries_[index].lifeline.isAlive() ? entries_[index].item : nullptr;
}

void AnimationManager::tick() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.item || !entry.lifeline.isAlive(); });
    // Updates add and remove items; those added now take their first step at the next tick.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        IAnimation* item = itemAt(index);
        if (!item) continue;
        if (item->isRemove()) {
            delItem(item);
        } else {
            item->update();
        }
    }
}

}  // namespace velmor
