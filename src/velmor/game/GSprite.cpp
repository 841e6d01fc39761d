/*
 * Clamps negative layout sizes to zero, and ties the sprite's disposal to its removal from the
 * stage.
 */
#include "velmor/game/GSprite.h"

#include <algorithm>

namespace velmor::game {

GSprite::GSprite(double innerWidth, double innerHeight)
    : inner_{std::max(innerWidth, 0.0), std::max(innerHeight, 0.0)} {}

void GSprite::onRemovedFromStage() {
    Sprite::onRemovedFromStage();
    dispose();
}

}  // namespace velmor::game
