/*
 * Binds the columns of a buff skill row to members. The linked buff, the frame rates, scales, loop
 * frame and URLs have no column: `BuffSkill` works them out after the row is read, from `BuffId`,
 * the two effect fields and the buff's icon name.
 */
#include "velmor/module/buffSkill/BuffSkillObj.h"

namespace velmor::model {

Table<BuffSkillObj> BuffSkillObj::table() {
    using Row = BuffSkillObj;
    // The columns `MyEffect` and `MyEndEffect` arrive as the table's raw text, which `EffectField`
    // takes apart later.
    return {"buffSkillObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Desc", &Row::Desc},
             {"BuffId", &Row::BuffId},
             {"BuffType", &Row::BuffType},
             {"Target", &Row::Target},
             {"IsDeath", &Row::IsDeath},
             {"BuffRange", &Row::BuffRange},
             {"BuffProb", &Row::BuffProb},
             {"IconPack", &Row::IconPack},
             {"IconName", &Row::IconName},
             {"CardHide", &Row::CardHide},
             {"MyEffect", &Row::MyEffect},
             {"MyEffectOffset", &Row::MyEffectOffset},
             {"MyEffectTimes", &Row::MyEffectTimes},
             {"MyEndEffect", &Row::MyEndEffect},
             {"MyEndEffectOffset", &Row::MyEndEffectOffset},
             {"MyEndEffectTimes", &Row::MyEndEffectTimes},
             {"IsToolPacker", &Row::IsToolPacker},
             {"FrameInterval", &Row::FrameInterval}}};
}

}  // namespace velmor::model
