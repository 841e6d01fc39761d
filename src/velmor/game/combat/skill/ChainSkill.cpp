/*
 * Lays a stretched clip between each pair of neighbouring points, starting from the attacker. The
 * layer's finish event starts the short wait before they are cleared.
 */
#include "velmor/game/combat/skill/ChainSkill.h"

#include <cmath>

#include "core/utils/Vector2D.h"

namespace velmor::game {
namespace {

constexpr double kAfterglowMilliseconds = 100;

}  // namespace

void ChainSkill::build(const FighterViews& targets) {
    listen(layer(), SkillView::SKILL_PLAY_FINISH, &ChainSkill::onCastFinished);
    Point from = start_;
    for (const auto& target : targets) {
        addBeam(from, target->position());
        from = target->position();
    }
    dispatch(NEXT);
    playSound();
}

void ChainSkill::addBeam(Point from, Point to) {
    const Vector2D span = to - from;
    const auto beam = addClip(from);
    // The pivot at the middle of the left edge makes the beam grow and turn from its start. A span
    // of (30, 40) gives a width of 50.
    beam->setPivot(0, beam->height() / 2);
    beam->setWidth(std::trunc(span.getLength()));
    beam->setRotation(span.getRadian());
}

void ChainSkill::onCastFinished() {
    unlisten(layer(), SkillView::SKILL_PLAY_FINISH);
    after(kAfterglowMilliseconds, &ChainSkill::clear);
}

}  // namespace velmor::game
