/*
 * Turns an object by 1 radian, about 57 degrees, every 100 milliseconds, so a full turn takes a
 * little over six steps.
 */
#include "velmor/ui/widget/RotationEffect.h"

namespace velmor::ui {
namespace {

constexpr double kStepMilliseconds = 100;
constexpr double kStepRadians = 1;

}  // namespace

RotationEffect::RotationEffect(const Ref<DisplayObject>& object)
    : GSpriteUI(object->width(), object->height()), object_(addChild(object)) {
    // With the pivot in its middle the object turns on the spot; the position below then places
    // that middle.
    object_->centerPivot();
    object_->setPosition(box().width / 2, box().height / 2);
}

void RotationEffect::onAddedToStage() {
    GSpriteUI::onAddedToStage();
    every(kStepMilliseconds, [this] { object_->setRotation(object_->rotation() + kStepRadians); });
}

}  // namespace velmor::ui
