#pragma once

#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "velmor/ui/hall/HallArgs.h"

namespace velmor::ui {

class EffectButton;

/// The hall's event column. A button glows while something behind it waits for the player.
class WeightList : public VBox {
public:
    explicit WeightList(const HallArgs& args);

private:
    Ref<EffectButton> addButton(std::string name, std::string_view skin, EventType<> event);

    HallArgs args_;
    Ref<HBox> row_;
};

}  // namespace velmor::ui
