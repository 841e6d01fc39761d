/*
 * Subscribes once the text is on the stage, since the popup events are heard there.
 */
#include "component/GScrollText.h"

#include "component/ComponentEvent.h"
#include "platform/display/Stage.h"

namespace velmor {

void GScrollText::onAddedToStage() {
    ScrollText::onAddedToStage();
    listen(*stage(), ADD_POPUP, [this] { setVisible(false); });
    listen(*stage(), REMOVE_POPUP, [this] { setVisible(true); });
}

}  // namespace velmor
