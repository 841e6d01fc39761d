#pragma once

#include <memory>

#include "platform/display/Geometry.h"
#include "platform/event/Callback.h"
#include "platform/tween/Ease.h"

namespace platform {

class DisplayObject;
class TweenMotion;

/// Moves properties of a display object over time, and ends with that object:
///
///     Tween::to(*this, 0.2).scale(1).alpha(1).onComplete(owned(&Popup::initContent));
///
/// A `Tween` is only a handle: keep it to cancel the motion, or drop it. The motion starts, from the values that the
/// object has then, in the first frame after its delay. From that moment it takes its properties over from the tweens
/// that were moving them, which still run to their end.
class Tween {
public:
    /// A handle to nothing.
    Tween() = default;

    static Tween to(DisplayObject& target, double seconds);
    /// Stops every tween of the object where it stands, without completing it.
    static void cancelAll(DisplayObject& target);
    static bool isTweening(const DisplayObject& target);

    Tween& x(double value);
    Tween& y(double value);
    Tween& position(double x, double y) { return this->x(x).y(y); }
    Tween& position(Point point) { return position(point.x, point.y); }
    /// Goes to `end` along a curve that bends toward `control`.
    Tween& curve(Point control, Point end);
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value) { return scaleX(value).scaleY(value); }
    Tween& alpha(double value);
    Tween& rotation(double radians);
    Tween& skewX(double radians);
    Tween& skewY(double radians);
    Tween& width(double value);
    Tween& height(double value);

    /// `Ease::QuadOut` unless set.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// After every step, the last included, with the eased share of the way.
    Tween& onUpdate(Callback<double> callback);
    Tween& onComplete(Callback<> callback);

    /// False once it has completed or been cancelled.
    bool isActive() const;
    void cancel();
    double duration() const;
    /// What is left of the way is covered at the new pace, without a jump.
    void setDuration(double seconds);

private:
    template <class Change>
    Tween& change(Change apply);

    std::weak_ptr<TweenMotion> motion_;
};

}  // namespace platform
