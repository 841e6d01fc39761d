#pragma once

#include "velmor/game/combat/skill/SkillBase.h"

namespace velmor::game {

/// One clip over the targets' half of the field.
class AoeSkill : public SkillBase {
public:
    using SkillBase::SkillBase;

    void setSpeed(int speed) override;

private:
    void build(const FighterViews& targets) override;
};

}  // namespace velmor::game
