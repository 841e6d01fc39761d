#pragma once

#include <memory>
#include <string_view>

#include "core/Platform.h"
#include "platform/event/Owner.h"

namespace platform {
class Window;
struct UncaughtError;
}  // namespace platform

namespace velmor {

class Facade_ANDROID;
class GameLayer;

/// The app. It fits the design stage into the window, starts the facade in the next frame, passes pause and resume on,
/// and logs uncaught errors.
///
/// The loop, the device, the window and the channel are made before it and outlive it.
class Velmor : public Owner {
public:
    Velmor(Window& window, std::string_view gatewayBase);
    ~Velmor() override;

private:
    void createRoot();
    void fit();
    void activate();
    void deactivate();
    void logError(const UncaughtError& error);

    Window& window_;
    Ref<GameLayer> root_;
    std::unique_ptr<Facade_ANDROID> facade_;
};

}  // namespace velmor
