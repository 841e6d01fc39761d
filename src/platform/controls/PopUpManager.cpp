/*
 * Adds popups as direct children of a shared layer, which is held weakly and so must be owned
 * elsewhere. Being a child of that layer is what makes an object a popup, and listeners handle
 * centring and the removal of overlays.
 */
#include "platform/controls/PopUpManager.h"

#include <stdexcept>

#include "platform/controls/Control.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

std::weak_ptr<DisplayObjectContainer> popUpLayer;

}  // namespace

void PopUpManager::setRoot(const Ref<DisplayObjectContainer>& root) {
    popUpLayer = root;
}

DisplayObjectContainer& PopUpManager::root() {
    const auto layer = popUpLayer.lock();
    if (!layer || !layer->stage()) throw std::logic_error("there is no layer for popups on the stage");
    return *layer;
}

void PopUpManager::addPopUp(const Ref<DisplayObject>& popUp, const Ref<DisplayObject>& overlay, bool isCentered) {
    DisplayObjectContainer& layer = root();
    if (overlay) {
        overlay->setSize(layer.stage()->width(), layer.stage()->height());
        // Captures a plain reference, as a Ref in the overlay's own listener could keep it alive.
        overlay->listen(*popUp, REMOVED_FROM_STAGE, [&overlay = *overlay] { overlay.removeFromParent(true); });
        layer.addChild(overlay);
    }
    layer.addChild(popUp);
    if (!isCentered) return;
    centerPopUp(*popUp);
    popUp->listen(*popUp, RESIZE, [&popUp = *popUp] { centerPopUp(popUp); });
}

void PopUpManager::removePopUp(DisplayObject& popUp) {
    if (isPopUp(popUp)) popUp.removeFromParent(true);
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
    // Without the first test, an object with no parent would match a layer that is gone, both
    // being null.
    return object.parent() && object.parent() == popUpLayer.lock().get();
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    if (const Stage* stage = popUp.stage()) {
        // On a stage 800 wide, a popup 200 wide goes to x 300.
        popUp.setPosition((stage->width() - popUp.width()) / 2, (stage->height() - popUp.height()) / 2);
    }
}

}  // namespace platform
