#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Platform.h"
#include "platform/value/Value.h"

namespace velmor {

namespace model {
class ConfigCardObj;
class SkillObj;
}  // namespace model

/// The files that a wave's fighters need and the combat library lacks, each once. One that is nowhere is reported and
/// left out.
class WaveFiles {
public:
    explicit WaveFiles(const Value& reply);

    /// The art of the fighters who are new in this wave, and everybody's big picture.
    void addCardArt();
    /// The effects and sounds of their skills and buff skills.
    void addSkills();

    const std::vector<std::string>& paths() const { return paths_; }

private:
    struct Fighter {
        std::string id;
        Ref<model::ConfigCardObj> definition;
        int buffSkillId;
    };

    void addSkill(const model::SkillObj& skill);
    void addEffect(const std::string& atlas, const std::vector<std::string>& files);
    void addSound(const std::string& name, const std::string& file);
    void add(const std::string& file);

    std::vector<Fighter> fighters_;
    std::set<std::string> taken_;
    std::vector<std::string> paths_;
};

}  // namespace velmor
