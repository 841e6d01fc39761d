/*
 * Binds the columns of a buff row to the members of the same names, for the table reader to fill.
 */
#include "velmor/module/buffSkill/BuffObj.h"

namespace velmor::model {

Table<BuffObj> BuffObj::table() {
    using Row = BuffObj;
    // This name differs from the C++ type's and ends up in the message that `BuffSkill` throws for
    // a bad row.
    return {"ConfigBuffObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Desc", &Row::Desc},
             {"Type", &Row::Type},
             {"ClassName", &Row::ClassName},
             {"EffectLyer", &Row::EffectLyer},
             {"EffectAdd", &Row::EffectAdd},
             {"EffectHold", &Row::EffectHold},
             {"EffectRemove", &Row::EffectRemove},
             {"Helpful", &Row::Helpful},
             {"Overlapped", &Row::Overlapped},
             {"Bouts", &Row::Bouts},
             {"EndType", &Row::EndType},
             {"Vocation", &Row::Vocation},
             {"EffectList", &Row::EffectList}}};
}

}  // namespace velmor::model
