#pragma once

#include "platform/tween/Tween.h"
#include "velmor/game/combat/skill/SkillBase.h"

namespace velmor::game {

/// A projectile to each target that is farther away than the projectile is long.
class FlySkill : public SkillBase {
public:
    FlySkill(SkillView& layer, Point start) : SkillBase(layer), start_(start) {}

    void setSpeed(int speed) override;

private:
    void build(const FighterViews& targets) override;
    void launchAt(Point target);
    void finishIfAllArrived();

    Point start_;
    struct Flight {
        Tween tween;
        double seconds;  ///< At speed 1.
    };
    std::vector<Flight> flights_;
};

}  // namespace velmor::game
