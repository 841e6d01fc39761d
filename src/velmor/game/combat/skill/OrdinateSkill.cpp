/*
 * Moves one clip horizontally from its start point, a step per update, and ends the phase when no
 * step is left.
 */
#include "velmor/game/combat/skill/OrdinateSkill.h"

#include "core/utils/VelocityUtils.h"
#include "velmor/GameConfig.h"

namespace velmor::game {
namespace {

constexpr double kPixelsPerTick = 15;

}  // namespace

void OrdinateSkill::update() {
    if (!clip_) return;
    const Point now = clip_->position();
    // Own clips run right to the scene's width; the others run left to minus their own width.
    const double endX = isOwn_ ? GameConfig::COMBAT_SCENE_W : -clip_->localBounds().width;
    const Point step = VelocityUtils::getVelocity(kPixelsPerTick * speed(), now.x, now.y, endX, now.y);
    if (step == Point{}) return finish();
    clip_->setPosition(now + step);
}

void OrdinateSkill::build(const FighterViews& /*targets*/) {
    clip_ = addCenteredClip(start_, !isOwn_);
    playSound();
}

}  // namespace velmor::game
