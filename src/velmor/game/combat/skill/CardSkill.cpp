/*
 * Plays a centred clip and a sound for each fighter.
 */
#include "velmor/game/combat/skill/CardSkill.h"

namespace velmor::game {

void CardSkill::build(const FighterViews& fighters) {
    // Without clips, no loop could end the phase.
    if (fighters.empty()) return finish();
    for (const auto& fighter : fighters) {
        const bool isOwn = fighter->isSelf();
        countLoopsOf(*addCenteredClip(offsetFrom(fighter->position(), isOwn), !isOwn && effect().needsFlip));
        playSound();
    }
}

}  // namespace velmor::game
