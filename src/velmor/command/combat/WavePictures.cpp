/*
 * Collects picture names by replaying a wave's record without showing it. The faces go in first,
 * then each entry of each round adds its effects and, where one is due, a cut-in. A set holds the
 * names, so a picture used in many rounds is listed once.
 */
#include "velmor/command/combat/WavePictures.h"

#include "velmor/game/EffectClip.h"
#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/ui/combat/BigSkill.h"

namespace velmor {
namespace {

class Shown {
public:
    explicit Shown(const std::map<int, std::string>& facesBySeat) : faces_(facesBySeat) {
        for (const auto& [seat, face] : faces_) add(face);
    }

    void addEntry(const model::CombatObj& entry) {
        if (const auto& skill = entry.attack_skllObj) {
            for (const auto* effect :
                 {&skill->MyEffect, &skill->MiddleEffect, &skill->RangeEffect, &skill->StruckEffect})
                add(*effect);
            // Both conditions must hold: an announced skill that kills nobody adds its effects but
            // no big picture.
            if (skill->Type == game::kAnnouncedSkill && model::hasFatalHarm(entry.harms)) addCutIn(entry.attack_id);
        }
        for (const auto& [seat, buffs] : entry.buffs) {
            for (const auto& buff : buffs) {
                add(buff->MyEffect);
                add(buff->MyEndEffect);
            }
        }
    }

    // Moves the set out, so it can be called only on an object that is given up.
    std::set<std::string> names() && { return std::move(names_); }

private:
    void addCutIn(int seat) {
        const auto face = faces_.find(seat);
        // An attacker whose seat has no face gets neither the big picture nor the backdrop.
        if (face == faces_.end()) return;
        add(ui::BigSkill::artName(face->second));
        add(ui::BigSkill::kBackdropAtlas);
    }

    void add(const std::string& name) {
        // An empty name and kNoEffect both mean that there is no picture.
        if (!name.empty() && name != game::kNoEffect) names_.insert(name);
    }

    // Held by reference, so the caller's map must outlive this object.
    const std::map<int, std::string>& faces_;
    std::set<std::string> names_;
};

}  // namespace

std::set<std::string> picturesShownBy(const std::map<int, std::string>& facesBySeat,
                                      const model::CombatRecord& record) {
    Shown shown(facesBySeat);
    for (const model::CombatRound& round : record) {
        for (const model::CombatObj& entry : round) shown.addEntry(entry);
    }
    return std::move(shown).names();
}

}  // namespace velmor
