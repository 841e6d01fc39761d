/*
 * Binds the column names of the skill table to the fields of a record, so that a table reader can
 * fill rows from this description. The frame rates, the scales and the `_URL` fields are not
 * bound, because `Skill::reset` derives them from the effect and sound columns once a row has been
 * read.
 */
#include "velmor/module/skill/SkillObj.h"

namespace velmor::model {

// A field that the table is to fill needs an entry here besides its declaration; without one it
// stays at its default, as `Frame_interval` would at 30.
Table<SkillObj> SkillObj::table() {
    using Row = SkillObj;
    // The text name and the member pointer are independent, so a C++ field can be renamed without
    // touching the string beside it.
    return {"SkillObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Desc", &Row::Desc},
             {"CdCycle", &Row::CdCycle},
             {"CdFire", &Row::CdFire},
             {"Attribute", &Row::Attribute},
             {"Type", &Row::Type},
             {"Style", &Row::Style},
             {"Target", &Row::Target},
             {"Range", &Row::Range},
             {"AttackProb", &Row::AttackProb},
             {"IconPack", &Row::IconPack},
             {"IconName", &Row::IconName},
             {"Action", &Row::Action},
             {"Package", &Row::Package},
             {"MyEffect", &Row::MyEffect},
             {"MiddleEffect", &Row::MiddleEffect},
             {"StruckEffect", &Row::StruckEffect},
             {"RangeEffect", &Row::RangeEffect},
             {"MySound", &Row::MySound},
             {"MiddleSound", &Row::MiddleSound},
             {"StruckSound", &Row::StruckSound},
             {"RangeSound", &Row::RangeSound},
             {"PhysicsEffect", &Row::PhysicsEffect},
             {"MyEffectTimes", &Row::MyEffectTimes},
             {"MiddleEffectTime", &Row::MiddleEffectTime},
             {"StruckEffectTimes", &Row::StruckEffectTimes},
             {"MyEffectOffset", &Row::MyEffectOffset},
             {"StruckEffectOffset", &Row::StruckEffectOffset},
             {"MiddleEffectBeginOffset", &Row::MiddleEffectBeginOffset},
             {"MiddleEffectEndOffset", &Row::MiddleEffectEndOffset},
             {"MagicType", &Row::MagicType},
             {"Attack_Animation", &Row::Attack_Animation},
             {"Struck_Animation", &Row::Struck_Animation},
             {"RangeEffectTimes", &Row::RangeEffectTimes},
             {"StructEffectDelay", &Row::StructEffectDelay},
             {"RangeEffectOffset", &Row::RangeEffectOffset},
             {"MyNeedFlip", &Row::MyNeedFlip},
             {"StruckNeedFlip", &Row::StruckNeedFlip},
             {"TrailEffect", &Row::TrailEffect},
             {"Frame_interval", &Row::Frame_interval}}};
}

}  // namespace velmor::model
