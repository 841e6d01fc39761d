/*
 * A tile that holds one gift, or none, and takes its picture, its frame and the id it reports from
 * it.
 */
#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

/// The tile of a gift.
class GiftThumb : public BaseThumb {
public:
    explicit GiftThumb(Ref<model::GiftObj> gift = nullptr, double w = kSize, double h = kSize, bool isView = true);

    const Ref<model::GiftObj>& giftObj() const { return gift_; }
    // Null is allowed: the tile then has no picture and ignores taps.
    void setGiftObj(Ref<model::GiftObj> gift);

private:
    void drawTile() override;
    void touch() override;

    Ref<model::GiftObj> gift_;
    Ref<GImageLoader> picture_;
    Ref<GImageLoader> frame_;
};

}  // namespace velmor::ui
