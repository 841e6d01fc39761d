/*
 * Holds the parts of one client run and lends them out by reference, so these must not outlive the
 * Client.
 */
#pragma once

#include <string>

#include "drive/Scene.h"
#include "platform/channel/DesktopChannel.h"
#include "platform/device/DesktopDevice.h"
#include "platform/display/Window.h"
#include "platform/loop/Loop.h"
#include "velmor/facade/Velmor.h"

namespace drive {

struct ClientOptions {
    std::string gateway;
    std::string account = "player";
    platform::DesktopDevice::Options device;
    // No visible window unless the caller asks for one.
    platform::WindowOptions window{.title = "Velmor", .headless = true};
};

/// One run of the real client, put together as its own program does.
class Client {
public:
    Client(const ClientOptions& options, platform::Ref<platform::Clock> clock);

    platform::Loop& loop() { return loop_; }
    platform::Window& window() { return window_; }
    platform::DesktopChannel& channel() { return channel_; }
    // Worked out at each call from the current viewport, so take a new one after a resize.
    Scene scene() const;

private:
    // The order matters: channel_ and app_ are built from window_, and destruction runs in
    // reverse, app_ first.
    platform::Loop loop_;
    platform::DesktopDevice device_;
    platform::Window window_;
    platform::DesktopChannel channel_;
    velmor::Velmor app_;
};

}  // namespace drive
