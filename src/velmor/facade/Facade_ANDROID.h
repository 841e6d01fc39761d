#pragma once

#include "velmor/facade/Facade_mobile.h"

namespace platform {
struct KeyPress;
}

namespace velmor {

/// The facade of this build: it finds the device's asset folders, and answers the Back key with the exit dialog.
class Facade_ANDROID : public Facade_mobile {
public:
    explicit Facade_ANDROID(std::string_view gatewayBase);

    void startup(GameLayer& app) override;

private:
    void onKeyDown(const KeyPress& press);
    void onExitCancelled();

    bool isAskingToExit_ = false;
};

}  // namespace velmor
