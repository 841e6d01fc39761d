#pragma once

#include "platform/controls/Button.h"

namespace platform {

/// A button that a tap selects; its `ToggleGroup` releases the others.
class Radio : public Button {
protected:
    void onTriggered() override { setSelected(true); }
};

}  // namespace platform
