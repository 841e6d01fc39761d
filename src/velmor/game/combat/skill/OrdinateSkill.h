#pragma once

#include "velmor/game/combat/skill/SkillBase.h"

namespace velmor::game {

/// One clip that sweeps from the attacker straight across the other side.
class OrdinateSkill : public SkillBase {
public:
    OrdinateSkill(SkillView& layer, Point start, bool isOwn) : SkillBase(layer), start_(start), isOwn_(isOwn) {}

    void update() override;

private:
    void build(const FighterViews& targets) override;

    Point start_;
    bool isOwn_;
    Ref<MovieClip> clip_;
};

}  // namespace velmor::game
