/*
 * Centres one clip on the half that holds the targets, and uses its loops to time the phase.
 */
#include "velmor/game/combat/skill/AoeSkill.h"

#include <algorithm>
#include <cmath>

namespace velmor::game {

void AoeSkill::setSpeed(int speed) {
    SkillBase::setSpeed(speed);
    retimeClips();
}

void AoeSkill::build(const FighterViews& targets) {
    const bool isOwnSide = std::ranges::any_of(targets, &CombatCard::isSelf);
    const double quarter = layer().innerWidth() / 4;
    // A layer 1000 wide gives x = 250 if one target is an own fighter, otherwise 750.
    const Point center{std::trunc(isOwnSide ? quarter : 3 * quarter), std::trunc(layer().innerHeight() / 2)};
    countLoopsOf(*addCenteredClip(offsetFrom(center, isOwnSide), !isOwnSide));
    playSound();
}

}  // namespace velmor::game
