#include "velmor/module/buffSkill/BuffSkill.h"

#include "platform/loop/Diagnostics.h"
#include "velmor/Config.h"
#include "velmor/module/skill/EffectField.h"

namespace velmor::model {
namespace {

void resolveAssets(BuffSkillObj& skill) {
    EffectField(skill.MyEffect).spread(skill.MyEffect, skill.MyEffectFPS, skill.MyEffectScale, skill.MyEffect_URL);
    const EffectField end(skill.MyEndEffect);
    end.spread(skill.MyEndEffect, skill.MyEndEffectFPS, skill.MyEndEffectScale, skill.MyEndEffect_URL);
    skill.MyEndEffectLoopF = end.loopFrame();

    const std::string& icon = skill.configObj->ClassName;
    if (icon != "0") skill.Icon_URL = std::string(Config::BUFF_ICON_PATH) + "/" + icon + ".png";
}

}  // namespace

void BuffSkill::reset(std::string_view buffSkillTable, std::string_view buffTable) {
    buffs_ = byBaseId(createObjectList<BuffObj>(buffTable));
    buffSkills_.clear();
    buffSkillsById_.clear();
    createObjectListCallBack<BuffSkillObj>(buffSkillTable, [this](const auto& skill) { addBuffSkill(skill); });
}

void BuffSkill::addBuffSkill(const Ref<BuffSkillObj>& skill) {
    skill->configObj = getBuffById(skill->BuffId);
    if (!skill->configObj) return trace("Skipped buff skill " + std::to_string(skill->BaseId) + ": unknown buff");
    resolveAssets(*skill);
    buffSkills_.push_back(skill);
    buffSkillsById_[skill->BaseId] = skill;
}

}  // namespace velmor::model
