/*
 * Enrols each item with the shared clock as it is constructed, so the AnimationManager must be
 * registered first, or the constructor throws.
 */
#include "core/animation/AnimationItem.h"

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"

namespace velmor {

AnimationItem::AnimationItem() {
    Manager::animation().addItem(this);
}

void AnimationItem::setRemove(bool remove) {
    remove_ = remove;
    if (remove) Manager::animation().delItem(this);
}

}  // namespace velmor
