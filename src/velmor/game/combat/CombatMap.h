#pragma once

#include "core/animation/IAnimation.h"
#include "velmor/game/GSprite.h"

namespace velmor::model {
class MapObj;
}

namespace velmor::game {

/// The scenery of a fight: one picture, or a row of strips that scrolls to a stop for each wave.
class CombatMap : public GSprite, public IAnimation {
public:
    /// A scroll has reached its stop; without scenery, at its first tick.
    static constexpr EventType<> COMPLETE{"complete"};

    explicit CombatMap(double height);

    /// Loads the atlas first if the combat library lacks it.
    void createMap(const model::MapObj& mapObj);
    /// Stops 1 to 3 are thirds of the way to the right end; any other number keeps the last target.
    void startMove(int stop);
    void stopMove();

    void update() override;
    int speed() const override { return 1; }
    void setSpeed(int /*speed*/) override {}

private:
    void build(const std::string& atlasName);

    Ref<Sprite> content_;
    int target_ = 0;
};

}  // namespace velmor::game
