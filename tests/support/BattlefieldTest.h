#pragma once

#include "platform/display/MovieClip.h"
#include "support/KitTest.h"
#include "velmor/game/combat/CombatManager.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/CombatScript.h"

namespace velmor {

/// A battlefield on the stage, with the sample pack as the app's assets and the animation clock running.
class BattlefieldTest : public KitTest {
protected:
    static constexpr int kMonster = 30001;
    static constexpr int kFullHp = 100;

    BattlefieldTest();

    /// Its art is loaded.
    Ref<model::CardObj> makeFighter(int seat, int definitionId = kMonster);
    model::SeatMap makeFighters(std::initializer_list<int> seats);
    /// Plays the entry of a fight between players on a new field, and makes `script`.
    void startFight(const model::SeatMap& seats);
    void startFight(std::initializer_list<int> seats) { startFight(makeFighters(seats)); }

    void load(const std::vector<std::string>& files);
    /// The atlases of every skill and buff.
    void loadEffects();

    /// Runs frames until the condition holds, and fails if it does not within a minute. Answers with the milliseconds.
    double runUntil(const std::function<bool()>& condition);
    void play(const model::CombatObj& entry);

    game::CombatCard& on(int seat) const { return *field->cardViewList()->at(seat); }
    /// The clips among an object's children.
    static std::vector<Ref<MovieClip>> clipsOn(const DisplayObjectContainer& layer);
    /// On its seat, with its face upright and unscaled.
    static testing::AssertionResult isAtRest(const game::CombatCard& fighter);

    double frameMilliseconds = Loop::kFrameMilliseconds;
    Ref<game::CombatManager> field;
    /// Of the last "startCombat".
    std::optional<game::WaveStart> wave;
    Ref<model::CombatScript> script;
    std::vector<std::string> errorReports;
};

}  // namespace velmor
