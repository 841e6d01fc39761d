#pragma once

#include "core/animation/IAnimation.h"
#include "velmor/game/GSprite.h"
#include "velmor/module/combat/CombatObj.h"

namespace velmor::game {

class Buff;
class CombatCard;

/// A fighter's buff layer: a column of icons, and each buff's effect. It is on the clock only to hear of the speed.
class BuffView : public GSprite, public IAnimation {
public:
    /// The icons go down from `iconCorner`.
    BuffView(CombatCard& fighter, Point iconCorner);

    /// A buff that stays keeps its effect running.
    void setBuffList(const model::BuffList& buffs);
    /// Takes every icon and effect off, and forgets the buffs.
    void removeAllBuffChild();

    void update() override {}
    int speed() const override { return speed_; }
    void setSpeed(int speed) override;

protected:
    void onDispose() override;

private:
    void drawIcons(const model::BuffList& buffs);
    void endEffectsNotIn(const model::BuffList& buffs);
    void startNewEffects(const model::BuffList& buffs);

    CombatCard& fighter_;
    Point iconCorner_;
    std::vector<Ref<DisplayObject>> icons_;
    model::BuffList buffObjList_;
    std::vector<Ref<Buff>> players_;
    int speed_ = 1;
};

}  // namespace velmor::game
