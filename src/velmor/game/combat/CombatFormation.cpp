/*
 * Creates, moves and removes the fighters of both sides and keeps the shared seat list in step
 * with the sprites on display. Seating goes through place(), which updates the list, the position
 * and the name together. Walking starts and stops the fighters along with one walk sound.
 */
#include "velmor/game/combat/CombatFormation.h"

#include "core/Manager.h"
#include "core/sound/SoundEvent.h"
#include "velmor/GameConfig.h"
#include "velmor/game/combat/Seats.h"
#include "velmor/library/CombatLibrary.h"

namespace velmor::game {
namespace {

constexpr int kSeatsOnSide = GameConfig::PLAYER_ZY_ID;
constexpr int kFirstOwnSeat = 1;
// Enemy seats follow directly on the player's: with 9 seats a side they would be 10 to 18, after 1
// to 9.
constexpr int kFirstEnemySeat = kFirstOwnSeat + kSeatsOnSide;
constexpr char kWalkSound[] = "walk";

}  // namespace

FighterViews CombatFormation::createSelfCards(const model::SeatMap& seats) {
    return createSide(seats, kFirstOwnSeat);
}

FighterViews CombatFormation::createEnemyCards(const model::SeatMap& seats) {
    removeEnemyCards();
    return createSide(seats, kFirstEnemySeat);
}

void CombatFormation::removeEnemyCards() {
    removeSide(kFirstEnemySeat);
}

void CombatFormation::removeAllCard() {
    removeSide(kFirstOwnSeat);
    removeSide(kFirstEnemySeat);
}

void CombatFormation::startMove() {
    for (const auto& [seat, fighter] : *views_) {
        if (fighter->isSelf()) fighter->playStartWalkAction();
    }
    bubble(SoundEvent::PlaySfx, {kWalkSound, Manager::combatLibrary().getSound(kWalkSound), true});
    // Also silences the walk if the formation leaves the stage before stopMove() is called.
    listen(*this, REMOVED_FROM_STAGE, &CombatFormation::stopWalkSound);
}

void CombatFormation::stopMove() {
    // Goes through both sides; a fighter that is not walking ignores the call.
    for (const auto& [seat, fighter] : *views_) fighter->playStopWalkAction();
    stopWalkSound();
}

void CombatFormation::stopWalkSound() {
    bubble(SoundEvent::StopSfx, kWalkSound);
}

void CombatFormation::adjustCombatCardPosition(int oldSeat, int newSeat) {
    // Holds the view while its old seat is overwritten. Moving 2 to an occupied 5 swaps the two;
    // with 5 empty, the first place() clears seat 2 and the second fills 5.
    const auto moved = views_->at(oldSeat);
    if (!moved) return;
    place(views_->at(newSeat), oldSeat);
    place(moved, newSeat);
}

FighterViews CombatFormation::createSide(const model::SeatMap& seats, int firstSeat) {
    FighterViews created;
    for (const auto& [seat, record] : seats) {
        // Skips empty records and seats outside the side, so one map may carry both sides: a call
        // for the player ignores the enemy seats.
        if (!record || seat < firstSeat || seat >= firstSeat + kSeatsOnSide) continue;
        const auto fighter = addChild(make<CombatCard>(record, centerOf(seat)));
        fighter->playIntoAction();
        place(fighter, seat);
        created.push_back(fighter);
    }
    return created;
}

void CombatFormation::removeSide(int firstSeat) {
    // Counts through seat numbers instead of iterating over the list, because set() erases entries
    // on the way.
    for (int seat = firstSeat; seat < firstSeat + kSeatsOnSide; ++seat) {
        if (const auto fighter = views_->at(seat)) fighter->removeFromParent(true);
        views_->set(seat, nullptr);
    }
}

void CombatFormation::place(const Ref<CombatCard>& fighter, int seat) {
    views_->set(seat, fighter);
    // A null fighter has emptied the seat by now, and there is nothing to move or name.
    if (!fighter) return;
    fighter->moveToSeat(centerOf(seat));
    fighter->setName("fighter_" + std::to_string(seat));
}

Point CombatFormation::centerOf(int seat) const {
    // Uses the fixed layout size, so the seats do not shift with what the formation currently
    // contains.
    return seatCenter(seat, {innerWidth(), innerHeight()});
}

}  // namespace velmor::game
