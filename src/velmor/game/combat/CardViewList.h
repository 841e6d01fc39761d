#pragma once

#include "velmor/game/combat/CombatCard.h"

namespace velmor::game {

/// The fighters' views by seat. The seat grids keep it up to date for all who share it.
class CardViewList : public model::ICardViewList {
public:
    /// Null for an empty seat.
    Ref<CombatCard> at(int seat) const;
    /// The seat that the fighter stands on now, or 0.
    int seatOf(const CombatCard& fighter) const;
    /// Pairs of seat and view, in seat order.
    auto begin() const { return views_.begin(); }
    auto end() const { return views_.end(); }

    /// Null empties the seat.
    void set(int seat, Ref<CombatCard> fighter);

    Ref<model::ICombatCard> fighterOn(int seat) const override { return at(seat); }
    model::CombatCards fighters() const override;

private:
    std::map<int, Ref<CombatCard>> views_;
};

}  // namespace velmor::game
