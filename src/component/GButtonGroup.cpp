/*
 * Holds the chosen button by reference beside the list, not by position, so removing a member
 * changes neither the choice nor the index.
 */
#include "component/GButtonGroup.h"

#include <algorithm>

namespace velmor {

void GButtonGroup::addButton(Ref<GButton> button) {
    group_.push_back(std::move(button));
}

void GButtonGroup::removeButton(const GButton& button) {
    std::erase_if(group_, [&](const auto& member) { return member.get() == &button; });
}

void GButtonGroup::clickButton(const GButton& button) {
    const auto found =
        std::find_if(group_.begin(), group_.end(), [&](const auto& member) { return member.get() == &button; });
    if (found == group_.end()) return;
    // The old choice is released before the new one is locked, so that clicking the chosen member
    // again leaves it locked.
    if (selected_) selected_->clearLockState();
    selected_ = *found;
    selected_->setLockState(ButtonState::Down);
    index_ = static_cast<int>(found - group_.begin());
}

void GButtonGroup::reset() {
    selected_ = nullptr;
    for (const auto& member : group_) member->clearLockState();
}

}  // namespace velmor
