// Fights that the stand-in server decides, played to their end on the battlefield.

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "devserver/fight/Battle.h"
#include "support/BattlefieldTest.h"
#include "velmor/game/combat/buff/BuffView.h"
#include "velmor/game/combat/skill/SkillView.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/combat/RecordReader.h"
#include "velmor/module/skill/Skill.h"

namespace velmor {
namespace {

// One set of playback settings. A frame of 250 ms stands for a slow device, where a single step of
// the loop can cover several ticks.
struct Conditions {
    int speed;
    double frameMilliseconds = Loop::kFrameMilliseconds;
    bool hasEffects = true;
};

class PlaybackTest : public BattlefieldTest, public testing::WithParamInterface<Conditions> {
protected:
    /// Any cards that can fight, on about half of the seats.
    devserver::Team drawTeams(Random& random) const {
        const Value::List& cards = tables["card"].rows();
        devserver::Team team;
        for (int seat = 1; seat <= 18; ++seat) {
            // Seats 1 and 10 are always taken, so neither side is ever empty. The other eight of
            // each side are kept with a chance of 0.4, which gives about 4.2 fighters a side.
            if (seat % 9 != 1 && random.next() < 0.6) continue;
            const Value& card = cards[random.between(0, static_cast<int>(cards.size()) - 1)];
            team.push_back(devserver::monsterOf(tables, card["BaseId"], random.between(10, 30), seat));
        }
        return team;
    }

    model::SeatMap recordsOf(const devserver::Team& team) {
        model::SeatMap seats;
        for (const devserver::Fighter& fighter : team) {
            const auto record = makeFighter(fighter.seat, fighter.record[0].asInt());
            // Playback has to start from the same health as the simulated battle, or the final
            // values could not be compared.
            record->MaxHP = fighter.maxHp();
            record->HP = fighter.hp;
            seats[fighter.seat] = record;
        }
        return seats;
    }

    /// Skills and buffs then name files that exist nowhere.
    void loseEffects() {
        const std::vector<std::string> lost{"assets/image/skill/lost.atf"};
        for (const auto& skill : skills.getSkillList()) {
            // The shared records are changed in place, so the skills and buffs that the reader
            // looks up afterwards point to the lost file too.
            skill->MyEffect_URL = skill->MiddleEffect_URL = skill->RangeEffect_URL = skill->StruckEffect_URL = lost;
        }
        for (const auto& buff : buffs.getBuffSkillList()) buff->MyEffect_URL = buff->MyEndEffect_URL = lost;
    }

    const devserver::Tables tables{sampleAssetsFolder()};
    const model::Skill& skills = Notifier::proxy<model::Skill>();
    const model::BuffSkill& buffs = Notifier::proxy<model::BuffSkill>();
};

// The server's simulation and the playback of its record must arrive at the same result. Each
// fight is drawn from a seed, simulated, read back and played entry by entry, with the field used
// again for the next fight, so leftovers of one would show up in another.
TEST_P(PlaybackTest, EndsWithTheServersHealthAndEverythingAtRest) {
    constexpr int kFights = 20;
    const Conditions& conditions = GetParam();
    conditions.hasEffects ? loadEffects() : loseEffects();
    Manager::animation().setSpeed(conditions.speed);
    frameMilliseconds = conditions.frameMilliseconds;
    // The combat screen's part: a big skill zooms in and then goes ahead.
    owner.listen(*stage, game::PLAY_SKILL_ACTION, [this](const game::SkillMove& move) {
        // Only a skill that waits carries a callback. Calling it right away lets the held action
        // go on while the zoom is still running.
        if (move.callback) field->zoom(move.attackCard->position());
        move.callback();
    });
    const model::RecordReader reader{{}, skills.getSkillDict(), buffs.getBuffSkillDict(), buffs.getBuffDict()};

    for (int fight = 0; fight < kFights; ++fight) {
        // Gives each set of conditions fights of its own. Speed 1 with effects at 250 ms makes 20
        // * (1 + 4 + 250) = 5100, so its seeds are 5100 to 5119. The factor 4 keeps speeds 1 to 3
        // with effects apart from those without.
        const int seed = fight + kFights * (conditions.speed + 4 * conditions.hasEffects + toInt(frameMilliseconds));
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Team and battle draw from the same generator in this order, so the seed shown in a
        // failure is enough to repeat the fight.
        Random random(seed);
        const devserver::Team team = drawTeams(random);
        const devserver::BattleOutcome outcome = devserver::simulateBattle(tables, random, team);

        startFight(recordsOf(team));
        for (const model::CombatRound& round : reader.read(outcome.record)) {
            for (const model::CombatObj& entry : round) play(entry);
        }
        script->stop();
        // Gives fades and effects that outlast the last entry time to finish before the field is
        // checked.
        loop.advance(1000);

        for (const devserver::Fighter& fighter : outcome.fighters) {
            const game::CombatCard& view = on(fighter.seat);
            EXPECT_EQ(view.cardObj()->HP, fighter.hp);
            // Health decides visibility: a fighter at 0 must have faded out completely, and any
            // other must be fully visible.
            EXPECT_EQ(view.card().alpha(), fighter.hp > 0 ? 1 : 0);
            EXPECT_EQ(view.buffView().numChildren(), 0);
            EXPECT_TRUE(isAtRest(view));
        }
        EXPECT_EQ(dynamic_cast<game::SkillView&>(*wave->skllView).numChildren(), 0);
        // A point that maps to itself shows that no zoom, shake or shift is left on the field.
        EXPECT_EQ(field->localToGlobal({100, 100}), (Point{100, 100}));
    }
    // Checked both ways: no reports when the effects exist, and at least one when their files are
    // missing.
    EXPECT_EQ(errorReports.empty(), conditions.hasEffects);
}

INSTANTIATE_TEST_SUITE_P(Fights, PlaybackTest,
                         testing::Values(Conditions{1}, Conditions{2}, Conditions{3}, Conditions{1, 250},
                                         Conditions{2, 250}, Conditions{3, 250}, Conditions{1, 250, false},
                                         Conditions{3, Loop::kFrameMilliseconds, false}),
                         [](const auto& info) {
                             // Builds names such as `Speed1Frame250WithoutEffects`. GoogleTest
                             // needs them to be unique and free of blanks and punctuation, so each
                             // field that differs between the sets goes in.
                             return "Speed" + std::to_string(info.param.speed) + "Frame" +
                                    std::to_string(toInt(info.param.frameMilliseconds)) +
                                    (info.param.hasEffects ? "" : "WithoutEffects");
                         });

}  // namespace
}  // namespace velmor
