#pragma once

#include "component/GSpriteUI.h"
#include "core/utils/AnimationUtil.h"
#include "platform/display/Scale9Image.h"
#include "platform/tween/Tween.h"

namespace velmor::ui {

/// An experience bar with a pulsing preview of where an upgrade would take it.
class ExpProessBar : public GSpriteUI {
public:
    ExpProessBar(int minimumExp, int maximumExp, int exp, int targetExp, double w = 0, double h = 0);

    /// The totals at which the level begins and ends, and the present one. Write them, then call `update`.
    int minimum;
    int maximum;
    int value;

    int targetValue() const { return targetValue_; }
    void setTargetValue(int target);
    /// Moves the fill to the preview, or once round the end to the three fields if the preview was full, and empties
    /// the preview.
    void update();

protected:
    void initialize() override;

private:
    double widthFor(int exp) const;
    void placePreview();
    void stopPreview();

    int targetValue_;
    Ref<Scale9Image> preview_;
    Ref<Scale9Image> fill_;
    double barWidth_ = 0;
    double previewStartWidth_ = 0;
    double previewWidth_ = 0;  ///< What the preview grows to.
    bool isPreviewFull_ = false;
    Tween previewGrowth_;
    AnimationUtil pulse_;
};

}  // namespace velmor::ui
