#pragma once

#include "component/GButtonGroup.h"
#include "component/layout/HBox.h"

namespace velmor::ui {

/// A row of buttons of which the chosen one stays down. `onChoose` hears the position of each tab that is chosen.
class TabRow : public HBox {
public:
    /// `style` is one of `ButtonTheme`.
    TabRow(double gap, std::string_view style, Size tabSize, Callback<int> onChoose);

    void addTab(std::string label, std::string name);
    /// As a tap would, but without its sound.
    void choose(int index);

private:
    std::string_view style_;
    Size tabSize_;
    Callback<int> onChoose_;
    GButtonGroup tabs_;
};

}  // namespace velmor::ui
