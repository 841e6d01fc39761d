#pragma once

#include "platform/controls/Button.h"

namespace platform {

/// A button that each tap selects or releases. Listen for `CHANGE`.
class Check : public Button {
protected:
    void onTriggered() override { setSelected(!isSelected()); }
};

}  // namespace platform
