#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace velmor {

/// Runs one there-and-back loop on a display object, `time` seconds a leg, until the object leaves the stage. The loop
/// belongs to the object: keep the tool only in order to `stop` it.
///
/// Given a callback, a loop makes one round and then calls it.
class AnimationUtil {
public:
    /// From transparent to opaque, and then between `alpha` and opaque.
    void fadeInOut(platform::DisplayObject& target, double time, double alpha);
    /// To `scale` and back to 1.
    void zoomInOut(platform::DisplayObject& target, double time, double scale, platform::Callback<> callback = {});
    /// To `end`, from wherever the target stands, and back to `start`.
    void moveInOut(platform::DisplayObject& target, double time, platform::Point start, platform::Point end,
                   platform::Callback<> callback = {});
    void stop();

private:
    struct Run;
    using Leg = std::function<void(platform::Tween&)>;

    void start(platform::DisplayObject& target, double time, Leg there, Leg back, platform::Callback<> callback);

    std::weak_ptr<Run> run_;
};

}  // namespace velmor
