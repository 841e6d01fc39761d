#pragma once

#include "component/SingleUse.h"
#include "platform/controls/ScrollText.h"

namespace velmor {

/// A scrolling text that hides when a popup opens and shows again when one closes.
class GScrollText : public SingleUse<ScrollText> {
protected:
    void onAddedToStage() override;
};

}  // namespace velmor
