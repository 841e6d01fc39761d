#pragma once

#include <string>
#include <vector>

#include "velmor/module/ConfigTable.h"
#include "velmor/module/buffSkill/BuffObj.h"

namespace velmor::model {

/// What puts a buff on a fighter, with the clips shown meanwhile: one row of buffskill.dat. `MyEffect` plays
/// `MyEffectTimes` times, then `MyEndEffect` loops while the buff lasts; either is absent when named "0".
class BuffSkillObj {
public:
    static Table<BuffSkillObj> table();

    int BaseId = 0;
    int Name = 0;  ///< A text id, as is `Desc`.
    int Desc = 0;
    int BuffId = 0;
    int BuffType = 0;
    int Target = 0;
    int IsDeath = 0;
    int BuffRange = 0;
    int BuffProb = 0;
    std::string IconPack;
    std::string IconName;
    int CardHide = 0;  ///< 1 hides the fighter's face.
    std::string MyEffect = "0";
    std::string MyEffectOffset;
    int MyEffectTimes = 0;
    std::string MyEndEffect = "0";
    std::string MyEndEffectOffset;
    int MyEndEffectTimes = 0;
    int IsToolPacker = 0;
    int FrameInterval = 0;

    Ref<BuffObj> configObj;  ///< The buff of `BuffId`; never null in a buff skill from the model.
    int MyEffectFPS = 50;
    double MyEffectScale = 1;
    int MyEndEffectFPS = 0;
    double MyEndEffectScale = 0;
    int MyEndEffectLoopF = 0;  ///< The frame at which each repeat starts.
    std::vector<std::string> MyEffect_URL;
    std::vector<std::string> MyEndEffect_URL;
    std::string Icon_URL;
};

}  // namespace velmor::model
