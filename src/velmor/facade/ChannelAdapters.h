#pragma once

namespace platform {
class Facade;
}

namespace velmor {

/// Builds the SDK proxy and the login, payment and share methods that this build's lists name. The three method lists
/// must be registered, and the channel must exist.
void addChannelAdapters(platform::Facade& facade);

}  // namespace velmor
