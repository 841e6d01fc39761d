/*
 * Builds a tile from a black square, a picture and a frame, whose sources are set by name, and
 * attaches an optional corner control when the tile reaches the stage.
 */
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {
namespace {

constexpr double kPictureSize = 66;

}  // namespace

Thumb::Thumb(double w, double h) : BaseThumb(w, h) {
    addBlackSquare(kPictureSize, kPictureSize);
    picture_ = addPicture("picture", kPictureSize, kPictureSize);
    frame_ = addPicture("frame");
}

void Thumb::initData(std::string_view frame, std::string_view picture, Ref<Control> corner) {
    frame_->setSource(frame);
    picture_->setSource(picture);
    // Taken only off the stage, since `onAddedToStage` is what places it.
    if (!stage()) corner_ = std::move(corner);
}

void Thumb::onAddedToStage() {
    BaseThumb::onAddedToStage();
    if (!corner_) return;
    if (corner_->anchors().isEmpty()) corner_->setAnchors({.right = 5, .bottom = 5});
    addChild(corner_);
}

}  // namespace velmor::ui
