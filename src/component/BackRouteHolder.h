#pragma once

#include <optional>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

namespace platform {
class DisplayObject;
}

namespace velmor {

/// A view that leads the player somewhere when it leaves the stage.
class BackRouteHolder {
public:
    const std::optional<Notification>& closeData() const { return closeData_; }
    void setCloseData(std::optional<Notification> backRoute) { closeData_ = std::move(backRoute); }

protected:
    ~BackRouteHolder() = default;

    /// Bubbles the back route, if there is one, from the leaving view, and forgets it.
    void sendBackRoute(DisplayObject& view);

private:
    std::optional<Notification> closeData_;
};

}  // namespace velmor
