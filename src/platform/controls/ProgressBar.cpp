/*
 * Turns a value into a share from 0 to 1 and sizes the fill by it when drawn; setters just store
 * and invalidate.
 */
#include "platform/controls/ProgressBar.h"

#include <algorithm>

namespace platform {

void ProgressBar::setValue(double value) {
    value_ = value;
    invalidate(Dirty::Data);
}

void ProgressBar::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    invalidate(Dirty::Data);
}

void ProgressBar::setSkins(Ref<DisplayObject> background, Ref<DisplayObject> fill) {
    if (background_) removeChild(*background_);
    if (fill_) removeChild(*fill_);
    background_ = std::move(background);
    fill_ = std::move(fill);
    // The fill's own width is taken before drawing stretches it. The background then goes in at
    // index 0 too, which puts it beneath the fill.
    if (fill_) shortestFill_ = addChildAt(fill_, 0)->width();
    if (background_) setMeasuredSize({addChildAt(background_, 0)->width(), background_->height()});
    invalidate(Dirty::Styles);
}

double ProgressBar::share() const {
    if (maximum_ <= minimum_) return 1;
    return std::clamp((value_ - minimum_) / (maximum_ - minimum_), 0.0, 1.0);
}

void ProgressBar::draw() {
    if (background_) background_->setSize(box().width, box().height);
    if (!fill_) return;
    fill_->setVisible(share() > 0);
    // With a shortest fill of 20 and a bar 220 wide, a share of 0.5 gives 20 + 0.5 * 200 = 120.
    fill_->setSize(shortestFill_ + share() * (box().width - shortestFill_), box().height);
}

}  // namespace platform
