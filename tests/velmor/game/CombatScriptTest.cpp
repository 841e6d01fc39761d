/*
 * Feeds single record entries, written as JSON, through the record reader and the combat script,
 * and checks health, deaths, buffs and the time taken. `entry` does the reading, and `play` runs
 * the result on a field with fighters on seats 1, 10 and 11. Other seats are named on purpose, to
 * show that an entry aimed at nobody does no damage to the playback. Health carries over between
 * entries within a test, so their order matters.
 */
#include "platform/value/Json.h"
#include "support/BattlefieldTest.h"
#include "velmor/game/combat/buff/BuffView.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/combat/RecordReader.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/staticData/EffectObj.h"

namespace velmor {
namespace {

class CombatScriptTest : public BattlefieldTest {
protected:
    CombatScriptTest() { startFight({1, 10, 11}); }

    model::CombatObj entry(const std::string& text) {
        const auto& buffs = Notifier::proxy<model::BuffSkill>();
        // The only harm effect known to the reader is `poison`, under key 2.
        const model::RecordReader reader{{{2, poison}},
                                         Notifier::proxy<model::Skill>().getSkillDict(),
                                         buffs.getBuffSkillDict(),
                                         buffs.getBuffDict()};
        // The text becomes a record of one round with one entry, which is then taken out again.
        return reader.read(json::parse("[[" + text + "]]")).at(0).at(0);
    }
    double timeOf(const std::string& text) {
        // Measured on the loop's own clock, so the result does not depend on how fast the machine
        // is.
        const double start = loop.now();
        play(entry(text));
        return loop.now() - start;
    }
    int hp(int seat) const { return on(seat).cardObj()->HP; }
    bool isDead(int seat) const { return on(seat).cardObj()->IsDie; }

    Ref<model::EffectObj> poison = make<model::EffectObj>();
};

TEST_F(CombatScriptTest, BuffHarmsAndBothBuffListsAreResolved) {
    const auto read = entry(
        R"({"harms": {"1": {"list": [{"harm": "7", "type": 2, "skill": 2}, {"type": 2, "skill": 99}, {"harm": "x"}]}},
        "buff": {"1": {"Buff-": [{"BuffSkillId": 2}, {"BuffSkillId": 99}], "Buff+": [{"BuffSkillId": "5"}]}}})");
    const auto& items = read.harms.at(1).list;
    // The text "7" is read as a number. The effect is found by `skill` and not by `type`: both
    // items have type 2, but 99 finds nothing.
    EXPECT_EQ(items.at(0).harm, 7);
    EXPECT_EQ(items.at(0).effect, poison);
    EXPECT_FALSE(items.at(1).harm || items.at(1).effect);
    EXPECT_FALSE(items.at(2).harm) << "a harm that is no number shows the icon alone";
    // Three buffs are listed and the unknown 99 is dropped. Those under `Buff+` come before those
    // under `Buff-`, hence 5 in front.
    ASSERT_EQ(read.buffs.at(1).size(), 2u);
    EXPECT_EQ(read.buffs.at(1).front()->BaseId, 5);
}

TEST_F(CombatScriptTest, HpStaysInRangeAndOnlyDieKillsOrRevives) {
    // On seat 1 the negative harm heals up to 100 at most, 30 then leaves 70, and "none" changes
    // nothing. Seat 10 falls to 0 without dying, while `die` kills seat 11 with no harm listed.
    // Seat 15 is empty.
    EXPECT_NEAR(timeOf(R"({"init": {"harms": {"1": {"list": [{"harm": -50}, {"harm": 30}, {"harm": "none"}]},
        "10": {"list": [{"harm": 500}]}, "11": {"die": "1"}, "15": {"list": [{"harm": 1}]}}}})"),
                700, 35);
    EXPECT_EQ(hp(1), 70);
    EXPECT_TRUE(hp(10) == 0 && !isDead(10));
    EXPECT_TRUE(hp(11) == 0 && isDead(11));
    script->playResurrectionAction(15);  // a revival echoed for a seat that nobody stands on
    EXPECT_TRUE(isDead(11));

    // An `init` without `die` revives seat 11. Next to an `init`, the entry's own harm of 9 is not
    // dealt to seat 1, yet its buff is shown.
    EXPECT_NEAR(timeOf(R"({"init": {"harms": {"11": {"list": []}}}, "harms": {"1": {"list": [{"harm": 9}]}},
        "buff": {"1": {"Buff+": [{"BuffSkillId": 12}]}}})"),
                200, 20);
    EXPECT_FALSE(isDead(11));
    EXPECT_EQ(hp(1), 70);
    EXPECT_EQ(on(1).buffView().numChildren(), 1);
    script->stop();
    EXPECT_EQ(on(1).buffView().numChildren(), 0);
}

TEST_F(CombatScriptTest, TheTargetDiesWhenStruckAndTheActorBackOnItsSeat) {
    std::vector<std::pair<std::string, Point>> deaths;
    // The handler notes where the actor stands at the moment of each death: beside its target for
    // the first, back on its seat for the second.
    owner.listen(*stage, game::CARD_DIE,
                 [&](const game::FighterDeath& death) { deaths.emplace_back(death.id, on(1).position()); });
    play(entry(
        R"({"attack": {"id": 1, "skill": 1}, "beAttack": [15, 10], "harms": {"1": {"die": 1}, "10": {"die": 1}}})"));
    EXPECT_EQ(deaths, (decltype(deaths){{"card10", {607, 155}}, {"card1", {409, 155}}}));
}

TEST_F(CombatScriptTest, EntriesThatCannotBeShownStillDealTheirHarm) {
    loadEffects();
    // In turn: no target at all, a target seat that is empty, an unknown skill, and an actor seat
    // that is empty.
    for (const std::string action :
         {R"("attack": {"id": 1, "skill": 1})", R"("attack": {"id": 1, "skill": 105}, "beAttack": [17])",
          R"("attack": {"id": 1, "skill": 9999}, "beAttack": [10])",
          R"("attack": {"id": 4, "skill": 1}, "beAttack": [10])"}) {
        // Read anew each time, because the harm of the earlier entries has already been taken.
        const int before = hp(10);
        play(entry("{" + action + R"(, "harms": {"10": {"list": [{"harm": 10}]}}})"));
        EXPECT_EQ(hp(10), before - 10) << action;
    }
}

}  // namespace
}  // namespace velmor
