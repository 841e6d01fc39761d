#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// Shows popups on one layer. It keeps no list of them: however a popup leaves the layer, its overlay goes with it.
class PopUpManager {
public:
    static void setRoot(const Ref<DisplayObjectContainer>& root);
    /// Throws before `setRoot`.
    static DisplayObjectContainer& root();

    /// `overlay`, unless null, makes the popup modal: it is stretched over the stage beneath it. A centred control is
    /// centred again whenever it is resized.
    static void addPopUp(const Ref<DisplayObject>& popUp, const Ref<DisplayObject>& overlay, bool isCentered);
    static void removePopUp(DisplayObject& popUp);
    static bool isPopUp(const DisplayObject& object);
    static void centerPopUp(DisplayObject& popUp);
};

}  // namespace platform
