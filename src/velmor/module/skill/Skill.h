#pragma once

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor::model {

/// The skill definitions.
class Skill : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "skill";

    void reset(std::string_view table);
    /// Forgets the table; a logout does not call it.
    void removeAll() override;

    /// Null for an id that the table lacks.
    Ref<SkillObj> getSkillById(int id) const { return lookUp(skillsById_, id); }
    const Rows<SkillObj>& getSkillList() const { return skills_; }
    const Dict<SkillObj>& getSkillDict() const { return skillsById_; }

private:
    Rows<SkillObj> skills_;
    Dict<SkillObj> skillsById_;
};

}  // namespace velmor::model
