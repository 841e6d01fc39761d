#pragma once

#include "velmor/game/combat/CardViewList.h"

/// How the fighters of a first wave appear, each after a random delay of its own.
namespace velmor::game {

/// Raised once by either animation; for no fighters at all, in the next frame.
inline constexpr EventType<> INTO_ANIMATION_FINISH{"intoAnimationFinish"};

/// The fighters fade in out of a flash. It finishes with the first of them, while the others go on.
class PVEIntoAnimation : public EventDispatcher {
public:
    static constexpr char kFlashAtlas[] = "Skill_10002_sj";

    explicit PVEIntoAnimation(const CardViewList& fighters);

private:
    void show(CombatCard& fighter);
    void finish();

    bool isFinished_ = false;
};

/// The fighters drop onto their seats. It finishes with the last of them.
class PVPIntoAnimation : public EventDispatcher {
public:
    explicit PVPIntoAnimation(const CardViewList& fighters);

private:
    void onLanded();

    int falling_ = 0;
};

}  // namespace velmor::game
