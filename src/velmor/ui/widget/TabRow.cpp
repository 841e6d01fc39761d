#include "velmor/ui/widget/TabRow.h"

#include "component/ComponentFactory.h"

namespace velmor::ui {

TabRow::TabRow(double gap, std::string_view style, Size tabSize, Callback<int> onChoose)
    : HBox(gap, VAlign::Middle), style_(style), tabSize_(tabSize), onChoose_(std::move(onChoose)) {}

void TabRow::addTab(std::string label, std::string name) {
    const auto onTap = owned([this, index = static_cast<int>(tabs_.group().size())] { choose(index); });
    tabs_.addButton(
        addChild(getButton(std::move(label), std::move(name), onTap, style_, tabSize_.width, tabSize_.height)));
}

void TabRow::choose(int index) {
    tabs_.clickButton(*tabs_.group().at(index));
    onChoose_(index);
}

}  // namespace velmor::ui
