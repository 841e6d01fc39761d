/*
 * Works out which files a changed formation needs or no longer needs, and passes that on to the
 * library. Loading gathers the missing files of the joined cards into one list without repeats and
 * starts a single load. Freeing goes the other way: it compares each departed card with the
 * remaining team and removes only what no definition there shares. Both walk a skill through the
 * same four phases, so a phase added to `phasesOf` is loaded and freed alike.
 */
#include "velmor/library/FormationAssets.h"

#include <algorithm>
#include <array>

#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor {
namespace {

using model::CardObjList;
using model::ConfigCardObj;
using model::SkillObj;

/// What a skill shows and plays in one phase of its cast.
struct Phase {
    // These are references into the `SkillObj`, so a `Phase` must not outlive the skill it was
    // made from.
    const std::string& effect;
    const std::vector<std::string>& effectFiles;
    const std::string& sound;
    const std::string& soundFile;
};

std::array<Phase, 4> phasesOf(const SkillObj& skill) {
    return {{{skill.MyEffect, skill.MyEffect_URL, skill.MySound, skill.MySound_URL},
             {skill.MiddleEffect, skill.MiddleEffect_URL, skill.MiddleSound, skill.MiddleSound_URL},
             {skill.RangeEffect, skill.RangeEffect_URL, skill.RangeSound, skill.RangeSound_URL},
             {skill.StruckEffect, skill.StruckEffect_URL, skill.StruckSound, skill.StruckSound_URL}}};
}

std::string bigHeadOf(const std::string& resourceId) {
    return "big_" + resourceId;
}

// Keeps the order of first appearance: adding "a", "", "b" and "a" leaves "a", "b".
void addOnce(std::vector<std::string>& files, const std::string& path) {
    if (!path.empty() && std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

void addSkillFiles(std::vector<std::string>& files, const SkillObj& skill, const ILibrary& library) {
    for (const Phase& phase : phasesOf(skill)) {
        // One loaded atlas stands for the whole effect, so none of its files are checked singly.
        if (library.getTextureAtlas(phase.effect)) continue;
        for (const std::string& path : phase.effectFiles) addOnce(files, path);
    }
    for (const Phase& phase : phasesOf(skill)) {
        if (!library.getSound(phase.sound)) addOnce(files, phase.soundFile);
    }
}

template <class Test>
bool anyDefinition(const CardObjList& cards, Test test) {
    // Cards without a definition are passed over, and an empty team gives false.
    return std::any_of(cards.begin(), cards.end(),
                       [&](const auto& card) { return card->ConfigObj && test(*card->ConfigObj); });
}

void freeSkill(ILibrary& library, const SkillObj& skill, const CardObjList& team) {
    // Skills are compared by `BaseId`, not by pointer, so two separate objects of one skill count
    // as the same. An empty slot matches nothing.
    const auto isSame = [&](const Ref<SkillObj>& other) { return other && other->BaseId == skill.BaseId; };
    const auto hasIt = [&](const ConfigCardObj& card) {
        return isSame(card.ActiveSkillObj) || isSame(card.GeneralSkillObj);
    };
    // One remaining card with the skill, in either slot, keeps the sounds and atlases of all its
    // phases.
    if (anyDefinition(team, hasIt)) return;
    for (const Phase& phase : phasesOf(skill)) {
        library.removeSound(phase.sound);
        library.removeTextureAtlas(phase.effect);
    }
}

}  // namespace

void loadFormationAssets(ILibrary& library, const CardObjList& joined) {
    std::vector<std::string> files;
    for (const auto& card : joined) {
        // A card without a definition has no skills to load, but the second loop still asks for
        // its pictures.
        if (!card->ConfigObj) continue;
        for (const auto& skill : {card->ConfigObj->GeneralSkillObj, card->ConfigObj->ActiveSkillObj}) {
            if (skill) addSkillFiles(files, *skill, library);
        }
    }
    for (const auto& card : joined) {
        // For the resource id "12" the library is asked for "12" and "big_12", each on its own, so
        // one picture can be loaded without the other.
        if (!library.getTexture(card->ResourceId.get())) addOnce(files, card->Card_URL);
        if (!library.getTexture(bigHeadOf(card->ResourceId))) addOnce(files, card->Big_Head_URL);
    }
    if (files.empty()) return;
    library.enqueue(GetResourcePath::getFileList(files));
    library.loadQueue();
}

void freeFormationAssets(ILibrary& library, const CardObjList& left, const CardObjList& team) {
    for (const auto& card : left) {
        if (!card->ConfigObj) continue;
        const ConfigCardObj& definition = *card->ConfigObj;
        const auto looksTheSame = [&](const ConfigCardObj& other) { return other.ResourceId == definition.ResourceId; };
        // `team` must no longer contain the departed card. It would match its own definition here,
        // and again in `freeSkill`, and nothing would be freed.
        if (!anyDefinition(team, looksTheSame)) {
            library.removeTexture(definition.ResourceId);
            library.removeTexture(bigHeadOf(definition.ResourceId));
        }
        for (const auto& skill : {definition.ActiveSkillObj, definition.GeneralSkillObj}) {
            if (skill) freeSkill(library, *skill, team);
        }
    }
}

}  // namespace velmor
