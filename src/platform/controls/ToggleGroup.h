#pragma once

#include <vector>

#include "platform/controls/Button.h"

namespace platform {

/// Keeps at most one of its buttons selected, none at first, and raises `CHANGE` when another one is.
class ToggleGroup : public EventDispatcher {
public:
    void add(Ref<Button> button);

    /// In the order added; -1 for none.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

private:
    std::vector<Ref<Button>> buttons_;
    int selected_ = -1;
};

}  // namespace platform
