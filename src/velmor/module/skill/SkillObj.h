#pragma once

#include <string>
#include <vector>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// What a card does in a fight: one row of skill.dat.
///
/// A cast has four phases: on the actor (`My`), on the way (`Middle`), over the targets' half (`Range`) and on each
/// target (`Struck`). An effect or sound named "0" is absent and has no files; an offset is "x|y".
class SkillObj {
public:
    static Table<SkillObj> table();

    int BaseId = 0;
    std::string Name;  ///< A text id; also ends the name of the picture "skill_name_".
    std::string Desc;  ///< A text id.
    int CdCycle = 0;
    int CdFire = 0;
    int Attribute = 0;  ///< 0 physical, 1 or 2 spell.
    int Type = 0;       ///< 1: announces itself in a fight.
    int Style = 0;
    int Target = 0;
    int Range = 0;
    int AttackProb = 0;
    std::string IconPack;
    std::string IconName;
    int Action = 0;  ///< The number of the actor's move.
    std::string Package;
    std::string MyEffect = "0";
    std::string MiddleEffect = "0";
    std::string StruckEffect = "0";
    std::string RangeEffect = "0";
    std::string MySound = "0";
    std::string MiddleSound = "0";
    std::string StruckSound = "0";
    std::string RangeSound = "0";
    std::string PhysicsEffect;
    int MyEffectTimes = 0;
    int MiddleEffectTime = 0;  ///< A flight's milliseconds.
    int StruckEffectTimes = 0;
    std::string MyEffectOffset;
    std::string StruckEffectOffset;
    std::string MiddleEffectBeginOffset;
    std::string MiddleEffectEndOffset;
    std::string MagicType;  ///< "skill_type_ordinate" runs straight, "skill_type_continuit" chains, any other flies.
    int Attack_Animation = 0;
    int Struck_Animation = 0;
    int RangeEffectTimes = 0;
    int StructEffectDelay = 0;
    std::string RangeEffectOffset;
    std::string MyNeedFlip;  ///< A number other than 0 mirrors the effect on an enemy.
    std::string StruckNeedFlip;
    std::string TrailEffect;
    int Frame_interval = 30;

    int MyEffectFPS = 50;
    int MiddleEffectFPS = 50;
    int StruckEffectFPS = 50;
    int RangeEffectFPS = 50;
    double MyEffectScale = 1;
    double MiddleEffectScale = 1;
    double StruckEffectScale = 1;
    double RangeEffectScale = 1;
    /// Each is the atlas's picture and its description.
    std::vector<std::string> MyEffect_URL;
    std::vector<std::string> MiddleEffect_URL;
    std::vector<std::string> StruckEffect_URL;
    std::vector<std::string> RangeEffect_URL;
    std::string MySound_URL;
    std::string MiddleSound_URL;
    std::string StruckSound_URL;
    std::string RangeSound_URL;
};

}  // namespace velmor::model
