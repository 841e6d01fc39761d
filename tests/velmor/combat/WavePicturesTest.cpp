/*
 * Checks which picture names a wave needs, worked out from the fighters' faces and the fight
 * record. The faces are included in every case; the record adds effects and, for certain kills, a
 * cut-in. Names are compared as sets, so order and repeats do not matter.
 */
#include "velmor/command/combat/WavePictures.h"

#include <gtest/gtest.h>

#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/skill/SkillObj.h"

namespace velmor {
namespace {

using Names = std::set<std::string>;
using model::CombatObj;

// The skill type that may cut in; the other test uses 0.
constexpr int kAnnounced = 1;
// Keyed by seat, the same numbers that attack_id and the harms use.
const std::map<int, std::string> kFaces{{1, "hero_a"}, {7, "hero_b"}};

Ref<model::SkillObj> skill(int type, std::string myEffect, std::string struckEffect) {
    auto made = make<model::SkillObj>();
    made->Type = type;
    made->MyEffect = std::move(myEffect);
    made->StruckEffect = std::move(struckEffect);
    return made;
}

model::HarmsMap harm(int seat, bool isFatal) {
    return {{seat, {.list = {{.harm = 10, .fatal = isFatal}}}}};
}

TEST(WavePictures, AWaveShowsItsFacesAndTheEffectsThatItsRecordPlays) {
    auto buff = make<model::BuffSkillObj>();
    buff->MyEffect = "Skill_buff";
    // Seat 1 kills with an unannounced skill, then seat 7 acts with none but carries a buff to
    // seat 1.
    const model::CombatRecord record{
        {CombatObj{.attack_id = 1, .attack_skllObj = skill(0, "Skill_cast", "0"), .harms = harm(7, true)}},
        {CombatObj{.attack_id = 7, .attack_skllObj = nullptr, .buffs = {{1, {buff}}}}},
    };
    EXPECT_EQ(picturesShownBy(kFaces, record), (Names{"hero_a", "hero_b", "Skill_cast", "Skill_buff"}))
        << "neither an absent effect, nor a fatal skill that does not announce itself, nor a skill the table lacks";
}

TEST(WavePictures, OnlyAnAnnouncedSkillThatKillsCutsInWithTheAttackersBigPicture) {
    const auto announced = skill(kAnnounced, "0", "Skill_hit");
    const struct {
        int attacker;
        bool isFatal;
        // The cut-in needs a kill and a known face: seat 4 kills, but has no portrait to show.
        Names cutIn;
    } cases[] = {
        {7, true, {"big_hero_b", "Skill_10003_sj"}}, {7, false, {}}, {4, true, {}},  // a seat without a fighter
    };
    for (const auto& [attacker, isFatal, cutIn] : cases) {
        // These are needed in all cases, so any surplus picture also fails the comparison.
        Names expected{"hero_a", "hero_b", "Skill_hit"};
        expected.insert(cutIn.begin(), cutIn.end());
        const model::CombatRecord record{
            {CombatObj{.attack_id = attacker, .attack_skllObj = announced, .harms = harm(1, isFatal)}}};
        EXPECT_EQ(picturesShownBy(kFaces, record), expected) << attacker << (isFatal ? " kills" : " harms");
    }
}

}  // namespace
}  // namespace velmor
