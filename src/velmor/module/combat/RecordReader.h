#pragma once

#include "platform/value/Value.h"
#include "velmor/module/ConfigTable.h"
#include "velmor/module/combat/CombatObj.h"

namespace velmor::model {

class BuffObj;

/// Decodes the `record` of a combat reply with the rows of the tables. A buff that the tables lack is left out; a harm
/// from one is dealt all the same.
struct RecordReader {
    Dict<EffectObj> effects;
    Dict<SkillObj> skills;
    Dict<BuffSkillObj> buffSkills;
    Dict<BuffObj> buffs;

    CombatRecord read(const Value& record) const;

private:
    CombatObj readEntry(const Value& entry) const;
    HarmsMap readHarms(const Value& harms) const;
    HarmItem readHarmItem(const Value& item) const;
    BuffList readBuffs(const Value& lists) const;
};

}  // namespace velmor::model
