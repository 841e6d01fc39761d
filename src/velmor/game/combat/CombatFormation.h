#pragma once

#include "velmor/game/combat/BattlefieldEvent.h"
#include "velmor/game/combat/CardViewList.h"

namespace velmor::game {

/// The seat grids of both sides, with the fighters on them.
class CombatFormation : public GSprite {
public:
    using GSprite::GSprite;

    /// Each answers with the views that it has made. New enemies replace the old ones.
    FighterViews createSelfCards(const model::SeatMap& seats);
    FighterViews createEnemyCards(const model::SeatMap& seats);
    void removeEnemyCards();
    void removeAllCard();

    /// The player's fighters walk on the spot, the dead ones too.
    void startMove();
    void stopMove();
    void adjustCombatCardPosition(int oldSeat, int newSeat);

    const Ref<CardViewList>& cardViewList() const { return views_; }

private:
    FighterViews createSide(const model::SeatMap& seats, int firstSeat);
    void removeSide(int firstSeat);
    void stopWalkSound();
    void place(const Ref<CombatCard>& fighter, int seat);
    Point centerOf(int seat) const;

    Ref<CardViewList> views_ = make<CardViewList>();
};

}  // namespace velmor::game
