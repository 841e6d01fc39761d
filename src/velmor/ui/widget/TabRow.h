#pragma once

#include <optional>

#include "component/GButtonGroup.h"
#include "component/layout/HBox.h"

namespace velmor::ui {

/// A row of buttons of which the chosen one stays down. `onChoose` hears the position of each tab that is chosen.
class TabRow : public HBox {
public:
    /// `style` is one of `ButtonTheme`.
    TabRow(double gap, std::string_view style, Size tabSize, Callback<int> onChoose);

    void addTab(std::string label, std::string name);
    /// Presses the tab as a touch would, with its click and its trigger. A row that is not on the stage yet presses it
    /// when it gets there, so that both are heard.
    void choose(int index);

protected:
    void onAddedToStage() override;

private:
    void press(int index);

    std::string_view style_;
    Size tabSize_;
    Callback<int> onChoose_;
    GButtonGroup tabs_;
    std::optional<int> pending_;
};

}  // namespace velmor::ui
