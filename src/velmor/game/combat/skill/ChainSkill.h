#pragma once

#include "velmor/game/combat/skill/SkillBase.h"

namespace velmor::game {

/// Beams from the attacker through each target in turn. Its phase ends at once, and the beams outlast the cast.
class ChainSkill : public SkillBase {
public:
    ChainSkill(SkillView& layer, Point start) : SkillBase(layer), start_(start) {}

private:
    void build(const FighterViews& targets) override;
    void addBeam(Point from, Point to);
    void onCastFinished();

    Point start_;
};

}  // namespace velmor::game
