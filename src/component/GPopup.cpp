/*
 * Puts a popup on the popup layer and takes it off, telling the stage of both. The opening is
 * announced before the popup is added, the closing after it has been removed.
 */
#include "component/GPopup.h"

#include "component/ComponentEvent.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace velmor {
namespace {

constexpr double kOverlayAlpha = 0.75;

}  // namespace

GPopup::GPopup(double w, double h, PopupOptions options) : AnchorBox(w, h), options_(std::move(options)) {}

void GPopup::addPopUp() {
    if (isDisposed() || PopUpManager::isPopUp(*this)) return;
    PopUpManager::root().stage()->bubble(ADD_POPUP);
    PopUpManager::addPopUp(shared_from_this(), options_.isModal ? createOverlay() : nullptr, options_.isCenter);
}

void GPopup::remove() {
    // Fetched before the removal, because the closing event still needs the stage afterwards.
    Stage* shownOn = stage();
    // The flag is set last, so a call while the popup is not shown leaves it closable. Once set it
    // stays, and a nested call during the removal stops here.
    if (!shownOn || !PopUpManager::isPopUp(*this) || std::exchange(isClosing_, true)) return;
    PopUpManager::removePopUp(*this);
    shownOn->bubble(REMOVE_POPUP);
}

Ref<DisplayObject> GPopup::createOverlay() const {
    if (options_.overlayFactory) return options_.overlayFactory();
    auto overlay = make<Quad>(100, 100, 0x000000);
    overlay->setName("overlay");
    overlay->setAlpha(kOverlayAlpha);
    return overlay;
}

}  // namespace velmor
