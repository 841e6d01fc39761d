/*
 * Works out which files to load for a wave from the reply that describes it. The constructor turns
 * the reply's formation into fighters, and addCardArt and addSkills walk these and skip what the
 * combat library already holds. What is left goes through add, which drops repeats and collects
 * the paths in the order they were asked for.
 */
#include "velmor/command/combat/WaveFiles.h"

#include "core/Manager.h"
#include "core/resource/GetResourcePath.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/combat/BigSkill.h"

namespace velmor {

WaveFiles::WaveFiles(const Value& reply) {
    for (const Value& id : reply["formation"].items()) {
        const Value& entry = reply["cardList"][id.asText()];
        // A card without a definition is left out, so the other methods can use the definition
        // untested.
        if (auto definition = Notifier::proxy<model::Card>().getCardConfigObj(entry["Cid"].asInt())) {
            fighters_.push_back({id.asText(), std::move(definition), entry["BuffId"].asInt()});
        }
    }
}

void WaveFiles::addCardArt() {
    const CombatLibrary& library = Manager::combatLibrary();
    for (const Fighter& fighter : fighters_) {
        const model::ConfigCardObj& card = *fighter.definition;
        // A fighter counts as new while the combat model has no card under its id, so this has to
        // run before the wave's cards are entered there.
        const bool isNew = !Notifier::proxy<model::Combat>().getCombatCardObj(fighter.id);
        if (isNew && !library.getTexture(card.ResourceId)) add(card.Card_URL);
        if (!library.getTexture(ui::BigSkill::artName(card.ResourceId))) add(card.Big_Head_URL);
    }
}

void WaveFiles::addSkills() {
    for (const Fighter& fighter : fighters_) {
        // Either skill may be null.
        for (const auto& skill : {fighter.definition->GeneralSkillObj, fighter.definition->ActiveSkillObj}) {
            if (skill) addSkill(*skill);
        }
        if (const auto buffSkill = Notifier::proxy<model::BuffSkill>().getBuffSkillById(fighter.buffSkillId)) {
            addEffect(buffSkill->MyEffect, buffSkill->MyEffect_URL);
            addEffect(buffSkill->MyEndEffect, buffSkill->MyEndEffect_URL);
        }
    }
}

void WaveFiles::addSkill(const model::SkillObj& skill) {
    addEffect(skill.MyEffect, skill.MyEffect_URL);
    addEffect(skill.MiddleEffect, skill.MiddleEffect_URL);
    addEffect(skill.RangeEffect, skill.RangeEffect_URL);
    addEffect(skill.StruckEffect, skill.StruckEffect_URL);
    addSound(skill.MySound, skill.MySound_URL);
    addSound(skill.MiddleSound, skill.MiddleSound_URL);
    addSound(skill.RangeSound, skill.RangeSound_URL);
    addSound(skill.StruckSound, skill.StruckSound_URL);
}

void WaveFiles::addEffect(const std::string& atlas, const std::vector<std::string>& files) {
    // The atlas stands for all its files: if the library has it, none of them is queued.
    if (Manager::combatLibrary().getTextureAtlas(atlas)) return;
    for (const std::string& file : files) add(file);
}

void WaveFiles::addSound(const std::string& name, const std::string& file) {
    if (!Manager::combatLibrary().getSound(name)) add(file);
}

void WaveFiles::add(const std::string& file) {
    // The library cannot catch repeats within one wave, as nothing is loaded yet. If two fighters
    // share a skill, the second insert fails and the file is queued once. A file without a path is
    // remembered too, and so looked up only once.
    if (file.empty() || !taken_.insert(file).second) return;
    if (std::string path = GetResourcePath::getFile(file); !path.empty()) paths_.push_back(std::move(path));
}

}  // namespace velmor
