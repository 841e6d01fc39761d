/*
 * Loads buffs and buff skills, links each skill to its buff and prepares its clips and icon. Buffs
 * are read first, because every skill looks up its own while it is added. A skill enters the list
 * and the index together, and only after its buff is found.
 */
#include "velmor/module/buffSkill/BuffSkill.h"

#include <fmt/format.h>

#include "platform/loop/Diagnostics.h"
#include "velmor/Config.h"
#include "velmor/module/skill/EffectField.h"

namespace velmor::model {
namespace {

/// The two buff tables report a bad row in words of their own.
template <class Row>
Rows<Row> readTable(std::string_view text) {
    // Only a `DataFault` is reworded; other exceptions pass through unchanged.
    try {
        return createObjectList<Row>(text);
    } catch (const DataFault&) {
        throw DataFault(std::string(Row::table().className) + "无法解析数据，配置表字段长度不一样");
    }
}

void resolveAssets(BuffSkillObj& skill) {
    EffectField(skill.MyEffect).spread(skill.MyEffect, skill.MyEffectFPS, skill.MyEffectScale, skill.MyEffect_URL);
    // Kept in a local because the same parsed field also supplies the loop frame below.
    const EffectField end(skill.MyEndEffect);
    end.spread(skill.MyEndEffect, skill.MyEndEffectFPS, skill.MyEndEffectScale, skill.MyEndEffect_URL);
    skill.MyEndEffectLoopF = end.loopFrame();

    const std::string& icon = skill.configObj->ClassName;
    // For "0" `Icon_URL` stays empty.
    if (icon != "0") skill.Icon_URL = fmt::format("{}/{}.png", Config::BUFF_ICON_PATH, icon);
}

}  // namespace

void BuffSkill::reset(std::string_view buffSkillTable, std::string_view buffTable) {
    buffs_ = byBaseId(readTable<BuffObj>(buffTable));
    buffSkills_.clear();
    buffSkillsById_.clear();
    for (const auto& skill : readTable<BuffSkillObj>(buffSkillTable)) addBuffSkill(skill);
}

void BuffSkill::addBuffSkill(const Ref<BuffSkillObj>& skill) {
    skill->configObj = getBuffById(skill->BuffId);
    // Has to come before `resolveAssets`, which reads the icon name through `configObj` without a
    // null check.
    if (!skill->configObj) return trace("Skipped buff skill " + std::to_string(skill->BaseId) + ": unknown buff");
    resolveAssets(*skill);
    buffSkills_.push_back(skill);
    buffSkillsById_[skill->BaseId] = skill;
}

}  // namespace velmor::model
