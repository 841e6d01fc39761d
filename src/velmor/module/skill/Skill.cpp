/*
 * Reads the skill table into shared records held both in table order and by `BaseId`, after
 * splitting their effect columns and turning their sound names into file paths.
 */
#include "velmor/module/skill/Skill.h"

#include "velmor/Config.h"
#include "velmor/module/skill/EffectField.h"

namespace velmor::model {
namespace {

void readEffect(std::string& column, int& fps, double& scale, std::vector<std::string>& files) {
    // The column is both source and target, so its raw text is gone afterwards; `EffectField`
    // works from strings of its own.
    EffectField(column).spread(column, fps, scale, files);
}

std::string soundFile(const std::string& sound) {
    return sound == "0" ? "" : std::string(Config::SOUND_PATH) + "/" + sound + ".mp3";
}

void resolveAssets(SkillObj& skill) {
    readEffect(skill.MyEffect, skill.MyEffectFPS, skill.MyEffectScale, skill.MyEffect_URL);
    readEffect(skill.MiddleEffect, skill.MiddleEffectFPS, skill.MiddleEffectScale, skill.MiddleEffect_URL);
    readEffect(skill.StruckEffect, skill.StruckEffectFPS, skill.StruckEffectScale, skill.StruckEffect_URL);
    readEffect(skill.RangeEffect, skill.RangeEffectFPS, skill.RangeEffectScale, skill.RangeEffect_URL);
    skill.MySound_URL = soundFile(skill.MySound);
    skill.MiddleSound_URL = soundFile(skill.MiddleSound);
    skill.StruckSound_URL = soundFile(skill.StruckSound);
    skill.RangeSound_URL = soundFile(skill.RangeSound);
}

}  // namespace

void Skill::reset(std::string_view table) {
    // The callback appends, so without this a reload would add to the old list.
    removeAll();
    createObjectListCallBack<SkillObj>(table, [this](const Ref<SkillObj>& skill) {
        resolveAssets(*skill);
        skills_.push_back(skill);
        // A repeated id replaces the earlier entry here, while the list keeps both.
        skillsById_[skill->BaseId] = skill;
    });
}

void Skill::removeAll() {
    skills_.clear();
    skillsById_.clear();
}

}  // namespace velmor::model
