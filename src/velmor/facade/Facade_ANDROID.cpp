/*
 * Adds the Android parts to the mobile facade: resource paths, and a Back key that asks the SDK to
 * exit.
 */
#include "velmor/facade/Facade_ANDROID.h"

#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/GetResourcePath.h"
#include "platform/display/Stage.h"
#include "velmor/GameLayer.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/sdk/ISDK.h"

namespace velmor {

Facade_ANDROID::Facade_ANDROID(std::string_view gatewayBase) : Facade_mobile(gatewayBase) {
    FileDirectory::init();
    GetResourcePath::readManifests();
}

void Facade_ANDROID::startup(GameLayer& app) {
    Facade_mobile::startup(app);
    listen(*app.stage(), KEY_DOWN, &Facade_ANDROID::onKeyDown);
    listen(proxy<model::ISDK>(), model::ISDK::CANCEL, &Facade_ANDROID::onExitCancelled);
}

void Facade_ANDROID::onKeyDown(const KeyPress& press) {
    // Ignores Back while an exit request is open, and until there is a language.
    if (press.key != Key::Back || isAskingToExit_ || !Manager::language()) return;
    send(GUIDE_VISIBLE, false);
    // Set before `exit`, so that a cancel raised within that call is not overwritten afterwards,
    // which would leave Back dead.
    isAskingToExit_ = true;
    proxy<model::ISDK>().exit();
}

void Facade_ANDROID::onExitCancelled() {
    isAskingToExit_ = false;
    send(GUIDE_VISIBLE, true);
}

}  // namespace velmor
