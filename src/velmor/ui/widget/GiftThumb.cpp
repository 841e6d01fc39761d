/*
 * Draws a gift as a picture in a frame chosen by its quality. setGiftObj only stores the gift and
 * invalidates; drawTile sets both sources from it.
 */
#include "velmor/ui/widget/GiftThumb.h"

#include "velmor/events/ViewEvent.h"
#include "velmor/module/gift/GiftObj.h"

namespace velmor::ui {

GiftThumb::GiftThumb(Ref<model::GiftObj> gift, double w, double h, bool isView)
    : BaseThumb(w, h, isView), gift_(std::move(gift)) {
    addBlackSquare(w - 6, h - 6);
    picture_ = addPicture("picture", w - 10, h - 10);
    frame_ = addPicture("frame", w, h);
}

void GiftThumb::setGiftObj(Ref<model::GiftObj> gift) {
    gift_ = std::move(gift);
    invalidate(Dirty::Data);
}

void GiftThumb::drawTile() {
    // A quality below 1 is raised to 1, so 0 gives "border_2_1", as does having no gift.
    frame_->setSource("border_2_" + std::to_string(gift_ ? std::max(gift_->GiftQuality, 1) : 1));
    picture_->setSource(gift_ ? gift_->Icon : "");
}

void GiftThumb::touch() {
    if (gift_) bubble(VIEW_GIFT_DETAIL, gift_->BaseId);
}

}  // namespace velmor::ui
