/*
 * Draws experience as a fill over a preview that grows to a target and then pulses. Setting a
 * target moves only the preview. After an upgrade the caller writes the three public fields and
 * calls update, which animates the fill and empties the preview.
 */
#include "velmor/ui/widget/ExpProessBar.h"

#include <algorithm>
#include <cmath>

#include "component/ComponentFactory.h"

namespace velmor::ui {
namespace {

constexpr Rect kBackgroundGrid{16, 13, 5, 1};
constexpr Rect kFillGrid{16, 7, 5, 13};
constexpr Anchors kFromLeft{.left = 0, .verticalCenter = 0};
constexpr double kMoveSeconds = 0.5;
constexpr double kPulseLowAlpha = 0.3;

}  // namespace

ExpProessBar::ExpProessBar(int minimumExp, int maximumExp, int exp, int targetExp, double w, double h)
    : GSpriteUI(w, h), minimum(minimumExp), maximum(maximumExp), value(exp), targetValue_(targetExp) {}

void ExpProessBar::initialize() {
    GSpriteUI::initialize();
    // Measured first, since every later width is a share of it.
    barWidth_ = addChild(getScale9Image("progressBar_background_1", kBackgroundGrid, box().width), kFromLeft)->width();
    preview_ = addChild(getScale9Image("progressBar_middle_4", kFillGrid), kFromLeft);
    preview_->setName("preview");
    fill_ = addChild(getScale9Image("progressBar_middle_3", kFillGrid), kFromLeft);
    fill_->setName("fill");
    if (value > 0) fill_->setWidth(widthFor(value));
    previewStartWidth_ = preview_->width();
    placePreview();
}

/// An empty span is a level without end: any experience fills it.
double ExpProessBar::widthFor(int exp) const {
    // In doubles, so the differences cannot overflow an int. For 100 to 300 on a bar of 210, 150
    // gives floor(52.5) = 52, and 350 is held at 210.
    const double span = static_cast<double>(maximum) - minimum;
    if (span <= 0) return barWidth_;
    return std::clamp(std::floor((static_cast<double>(exp) - minimum) / span * barWidth_), 0.0, barWidth_);
}

void ExpProessBar::setTargetValue(int target) {
    // Before initialize there is no preview yet; the target is only stored, and initialize places
    // it.
    if (std::exchange(targetValue_, target) != target && preview_) placePreview();
}

void ExpProessBar::placePreview() {
    // Ends the former growth and pulse, so they do not work against the new ones.
    stopPreview();
    const bool isShown = targetValue_ > value && maximum > minimum;
    preview_->setVisible(isShown);
    if (!isShown) return preview_->setWidth(previewStartWidth_);

    previewWidth_ = widthFor(targetValue_);
    isPreviewFull_ = previewWidth_ >= barWidth_;
    previewGrowth_ = Tween::to(*preview_, kMoveSeconds).width(previewWidth_).onComplete(owned([this] {
        pulse_.fadeInOut(*preview_, kMoveSeconds, kPulseLowAlpha);
    }));
}

void ExpProessBar::stopPreview() {
    previewGrowth_.cancel();
    pulse_.stop();
    preview_->setAlpha(1);
    isPreviewFull_ = false;
}

void ExpProessBar::update() {
    if (!fill_) return;
    const double newWidth = widthFor(value);
    Tween::cancelAll(*fill_);
    // A full preview means the level's end was reached. On a bar of 210 with new fields 300, 500
    // and 350, the fill runs to 210, drops to 1 and grows to 52.
    if (isPreviewFull_) {
        Tween::to(*fill_, kMoveSeconds).width(barWidth_).onComplete(owned([this, newWidth] {
            fill_->setWidth(1);
            Tween::to(*fill_, kMoveSeconds).width(newWidth);
        }));
    } else {
        // The fill meets the preview, which stands at the new experience when that is what was previewed. A hidden
        // preview keeps its skin's width, so without one the fill goes to the new experience.
        Tween::to(*fill_, kMoveSeconds).width(preview_->isVisible() ? previewWidth_ : newWidth);
    }
    // Has to follow the branch above, because it clears the full flag that was tested there.
    stopPreview();
    preview_->setWidth(0);
}

}  // namespace velmor::ui
