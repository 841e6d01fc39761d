#pragma once

#include <vector>

#include "component/GButton.h"

namespace velmor {

/// Makes buttons behave as tabs: the chosen one stays down and ignores taps. The members' handler calls `clickButton`;
/// to open on a tab, call `trigger` of its button.
class GButtonGroup {
public:
    void addButton(Ref<GButton> button);
    void removeButton(const GButton& button);
    /// Chooses a member and releases the one chosen before. Does nothing for another button.
    void clickButton(const GButton& button);
    /// Forgets the choice and enables every member. `index` stays.
    void reset();

    /// Null while none is chosen.
    const Ref<GButton>& selectedBtn() const { return selected_; }
    /// The position of the member chosen last.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    const std::vector<Ref<GButton>>& group() const { return group_; }
    void setGroup(std::vector<Ref<GButton>> group) { group_ = std::move(group); }

private:
    std::vector<Ref<GButton>> group_;
    Ref<GButton> selected_;
    int index_ = 0;
};

}  // namespace velmor
