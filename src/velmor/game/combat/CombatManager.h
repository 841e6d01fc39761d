#pragma once

#include <optional>

#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/game/combat/CardViewList.h"

namespace velmor::game {

class CombatFormation;
class CombatMap;
class SkillView;

/// The battlefield: the map, the fighters on their seats and the skill effects. It bubbles the events of
/// BattlefieldEvent.h, and may be shaken at any time, also during a zoom.
class CombatManager : public GSprite, public model::ICombatManager {
public:
    CombatManager(double width, double height);

    void initCombat(Ref<model::MapObj> mapObj, const model::SeatMap& seats, model::EntryMode mode) override;
    void leaveCombat(int nextWave) override;
    void nextCombat(const model::SeatMap& seats) override;
    void removeAllCard() override;

    /// Moves the view on the old seat, in exchange for the one on the new seat if there is one.
    void adjustCombatCardPosition(int oldSeat, int newSeat);
    /// Closes in on a point for a moment.
    void zoom(Point center);

    const Ref<CardViewList>& cardViewList() const;
    /// The layer under the fighters. What is added to it does not scroll.
    Ref<Sprite> map() const;

private:
    void createSelfCards(const model::SeatMap& seats);
    void createEnemyCards(const model::SeatMap& seats);
    void walkTo(int stop);
    void onMapStopped();
    void startPendingWave();
    void startCombat();
    void showHpLayers(bool isShown);

    Ref<CombatMap> map_;
    Ref<CombatFormation> formation_;
    Ref<SkillView> skillView_;
    Ref<EventDispatcher> entry_;
    /// Never shown: the zoom tweens its scale, where a shake of the battlefield cannot cancel it.
    Ref<Sprite> lens_ = make<Sprite>();
    std::optional<model::SeatMap> pendingWave_;
    bool isScrolling_ = false;  // from a wave change to the stop; the first wave's scroll leaves it alone
};

}  // namespace velmor::game
