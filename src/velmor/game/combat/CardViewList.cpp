/*
 * Keeps the fighters' views in a map ordered by seat, and finds a fighter's seat by comparing
 * object addresses.
 */
#include "velmor/game/combat/CardViewList.h"

namespace velmor::game {

Ref<CombatCard> CardViewList::at(int seat) const {
    const auto found = views_.find(seat);
    return found == views_.end() ? nullptr : found->second;
}

int CardViewList::seatOf(const CombatCard& fighter) const {
    for (const auto& [seat, view] : views_) {
        if (view.get() == &fighter) return seat;
    }
    return 0;
}

void CardViewList::set(int seat, Ref<CombatCard> fighter) {
    // Null is erased, not stored, so loops over the list can use each view without a check.
    if (fighter) {
        views_[seat] = std::move(fighter);
    } else {
        views_.erase(seat);
    }
}

model::CombatCards CardViewList::fighters() const {
    model::CombatCards all;
    for (const auto& [seat, view] : views_) all.push_back(view);
    return all;
}

}  // namespace velmor::game
