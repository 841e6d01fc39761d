#pragma once

#include "velmor/game/combat/skill/SkillBase.h"

namespace velmor::game {

/// A clip on each fighter.
class CardSkill : public SkillBase {
public:
    using SkillBase::SkillBase;

private:
    void build(const FighterViews& fighters) override;
};

}  // namespace velmor::game
