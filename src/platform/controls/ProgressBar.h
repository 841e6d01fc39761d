#pragma once

#include "platform/controls/Control.h"

namespace platform {

/// Shows a value between two limits, at first 0 and 1, as the length of a fill over a background.
class ProgressBar : public Control {
public:
    double value() const { return value_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    /// A value outside the range shows as the nearer limit; an empty range shows as full.
    void setValue(double value);
    void setRange(double minimum, double maximum);

    /// The background's size is the bar's unless it is given one. The fill's width is that of the smallest value that
    /// shows; at the minimum there is no fill. Either may be null.
    void setSkins(Ref<DisplayObject> background, Ref<DisplayObject> fill);

protected:
    void draw() override;

private:
    double share() const;

    Ref<DisplayObject> background_;
    Ref<DisplayObject> fill_;
    double shortestFill_ = 0;
    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
};

}  // namespace platform
