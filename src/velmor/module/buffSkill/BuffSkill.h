#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"

namespace velmor::model {

/// The definitions of buffs and of the buff skills that carry them.
class BuffSkill : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "BuffSkill";

    /// A buff skill whose buff is missing is left out.
    void reset(std::string_view buffSkillTable, std::string_view buffTable);

    /// Both are null for an id that their table lacks.
    Ref<BuffSkillObj> getBuffSkillById(int id) const { return lookUp(buffSkillsById_, id); }
    Ref<BuffObj> getBuffById(int id) const { return lookUp(buffs_, id); }

    const Rows<BuffSkillObj>& getBuffSkillList() const { return buffSkills_; }
    const Dict<BuffSkillObj>& getBuffSkillDict() const { return buffSkillsById_; }
    const Dict<BuffObj>& getBuffDict() const { return buffs_; }

private:
    void addBuffSkill(const Ref<BuffSkillObj>& skill);

    Dict<BuffObj> buffs_;
    Rows<BuffSkillObj> buffSkills_;
    Dict<BuffSkillObj> buffSkillsById_;
};

}  // namespace velmor::model
