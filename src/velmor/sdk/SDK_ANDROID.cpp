/*
 * Readies the device, reports INIT in the same call, asks before quitting, and hands reminders on
 * to the device. setUpDevice runs before the INIT event, so a listener that reads Config::VERSION
 * or Config::MAC finds them already filled. Reminders are cancelled by the notificationId they
 * were scheduled with.
 */
#include "velmor/sdk/SDK_ANDROID.h"

#include "core/text/Langage.h"
#include "platform/device/Device.h"
#include "platform/loop/Loop.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/sdk/DeviceUtils.h"

namespace velmor {
namespace {

constexpr int kTextAskExit = 3334;

}  // namespace

void SDK_ANDROID::init() {
    setUpDevice();
    dispatch(INIT);
}

void SDK_ANDROID::exit() {
    // Yes quits the loop; leaving the alert dispatches CANCEL instead, so whoever asked for the
    // exit hears that the app stays.
    showAlert({.kind = AlertEvent::WHETHER,
               .text = tr(kTextAskExit),
               .onYes = owned([] { Loop::current().quit(); }),
               .onLeave = owned([this] { dispatch(CANCEL); })});
}

void SDK_ANDROID::pushNotification(const std::string& message, std::int64_t timestamp, const std::string& title,
                                   int recurrenceType, int notificationId) {
    Device::current().scheduleReminder({message, timestamp, title, recurrenceType, notificationId});
}

void SDK_ANDROID::cancelLocalNotification(int notificationId) {
    Device::current().cancelReminder(notificationId);
}

void SDK_ANDROID::setUpDevice() {
    DeviceUtils device;
    device.screenOn();
    Device::current().registerForPush(Config::PLATFORM);
    Config::VERSION = device.getVersionName();
    Config::MAC = device.getDeviceId();
}

}  // namespace velmor
