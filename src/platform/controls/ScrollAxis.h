#pragma once

#include <deque>

namespace platform {

/// The motion of a scroller in one direction: it follows a finger, gives at its ends, coasts and springs back.
/// Lengths are in stage units, a finger's times in milliseconds.
class ScrollAxis {
public:
    double position() const { return position_; }
    double range() const { return range_; }
    void setRange(double range);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool canScroll() const { return enabled_ && range_ > 0; }

    /// Goes to a place inside the range.
    void glideTo(double target, double seconds);
    /// Adds to the glide under way.
    void glideBy(double distance, double seconds);

    void grab(double finger, double time);
    void drag(double finger, double time);
    /// Lets go at the finger's recent speed.
    void release(double time);

    /// True while it moves by itself.
    bool isMoving() const;
    /// True while it coasts so fast that a touch is meant to stop it.
    bool isFlying() const;
    void advance(double seconds);

private:
    enum class Motion { Still, Held, Coasting, Gliding };
    struct Sample {
        double finger;
        double time;
    };

    double clamped(double position) const;
    void coast(double seconds);

    double position_ = 0;
    double range_ = 0;
    bool enabled_ = true;
    Motion motion_ = Motion::Still;

    double grip_ = 0;  // finger plus position, which a drag keeps constant
    std::deque<Sample> samples_;
    double velocity_ = 0;  // per second

    double glideFrom_ = 0;
    double glideTarget_ = 0;
    double glideSeconds_ = 0;
    double glideElapsed_ = 0;
};

}  // namespace platform
