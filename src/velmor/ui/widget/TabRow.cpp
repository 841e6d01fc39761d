/*
 * Turns touches and choices made by code into one path: the button's handler calls `press`, which
 * marks the tab in the group and then reports its position.
 */
#include "velmor/ui/widget/TabRow.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

TabRow::TabRow(double gap, std::string_view style, Size tabSize, Callback<int> onChoose)
    : HBox(gap, VAlign::Middle), style_(style), tabSize_(tabSize), onChoose_(std::move(onChoose)) {}

void TabRow::addTab(std::string label, std::string name) {
    // The size before the button joins, so the first tab gets 0.
    const auto onTap = owned([this, index = static_cast<int>(tabs_.group().size())] { press(index); });
    tabs_.addButton(
        addChild(getButton(std::move(label), std::move(name), onTap, style_, tabSize_.width, tabSize_.height)));
}

void TabRow::choose(int index) {
    if (!stage()) {
        pending_ = index;
        return;
    }
    tabs_.group().at(index)->trigger();
}

void TabRow::onAddedToStage() {
    HBox::onAddedToStage();
    // Emptied first, so a row that comes back to the stage does not press the tab again.
    if (const std::optional<int> index = std::exchange(pending_, std::nullopt)) choose(*index);
}

void TabRow::press(int index) {
    tabs_.clickButton(*tabs_.group().at(index));
    onChoose_(index);
}

}  // namespace velmor::ui
