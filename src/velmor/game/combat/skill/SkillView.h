#pragma once

#include "velmor/game/GSprite.h"
#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/module/combat/CombatContracts.h"

namespace velmor::game {

class SkillBase;
struct PhaseEffect;

/// The layer over the fighters on which a cast plays its phases: on the actor, on the way, over the targets' half and
/// on each target. A phase without an effect passes on at once.
class SkillView : public GSprite, public model::ICombatSkill {
public:
    /// Raised just before the struck-finish function is called.
    static constexpr EventType<> SKILL_PLAY_FINISH{"skillPlayFinish"};

    using GSprite::GSprite;

    void castSkll(const model::CombatCards& attackers, const model::CombatCards& struck,
                  const Ref<model::SkillObj>& skill) override;
    void addNextFunction(Callback<> next) override { next_ = std::move(next); }
    void addStruckFinishFunction(Callback<> finish) override { struckFinish_ = std::move(finish); }

    /// Plays a phase's sound, late if it has to be loaded first.
    void playSound(const std::string& name, const std::string& file);

private:
    void singSkill();
    void middleSkill();
    void aoeSkill();
    void struckSkill();
    void finishCast();
    void play(const Ref<SkillBase>& item, const FighterViews& fighters, const PhaseEffect& effect,
              void (SkillView::*then)());

    Ref<model::SkillObj> skillObj_;
    FighterViews attackCards_;
    FighterViews struckCombatCards_;
    std::vector<Ref<SkillBase>> items_;
    Callback<> next_;
    Callback<> struckFinish_;
};

}  // namespace velmor::game
