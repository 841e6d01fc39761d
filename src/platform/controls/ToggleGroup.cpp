/*
 * Follows the `CHANGE` of each button and deselects the others when one becomes selected.
 */
#include "platform/controls/ToggleGroup.h"

namespace platform {

void ToggleGroup::add(Ref<Button> button) {
    const int index = static_cast<int>(buttons_.size());
    button->setSelected(false);
    listen(*button, CHANGE, [this, index] {
        if (buttons_[index]->isSelected()) setSelectedIndex(index);
    });
    buttons_.push_back(std::move(button));
}

void ToggleGroup::setSelectedIndex(int index) {
    const int count = static_cast<int>(buttons_.size());
    if (index < 0 || index >= count) index = -1;
    // Stored before the buttons change, because selecting one calls back into this method, which
    // then finds the same index and returns.
    if (std::exchange(selected_, index) == index) return;
    for (int i = 0; i < count; ++i) buttons_[i]->setSelected(i == selected_);
    dispatch(CHANGE);
}

}  // namespace platform
