#pragma once

#include "platform/controls/LayoutGroup.h"

namespace platform {

class ScreenNavigator;

/// What a `ScreenNavigator` shows.
class Screen : public LayoutGroup {
public:
    /// The navigator whose active screen this is, or null.
    ScreenNavigator* navigator() const;
};

}  // namespace platform
