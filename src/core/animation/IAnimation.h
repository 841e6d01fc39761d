#pragma once

namespace velmor {

/// Something that the animation clock drives.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    /// One step, at every tick.
    virtual void update() = 0;
    /// The clock's speed. What to make of it is the item's business.
    virtual int speed() const = 0;
    virtual void setSpeed(int speed) = 0;
    /// An item that reads true is dropped at the next tick, without an update. (A view's `remove()` is another matter.)
    virtual bool isRemove() const { return false; }
    virtual void setRemove(bool /*remove*/) {}
};

}  // namespace velmor
