#pragma once

#include "component/SingleUse.h"
#include "platform/controls/Label.h"

namespace velmor {

/// A label that reads markup and lets touches through. Call `setHtml(false)` for a text that a player wrote.
class GLabel : public SingleUse<Label> {
public:
    GLabel() {
        setHtml(true);
        setEnabled(false);
        setTouchable(false);
    }
};

}  // namespace velmor
