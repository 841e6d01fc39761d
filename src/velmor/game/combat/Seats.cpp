/*
 * Splits a seat number into side, column and row, and mirrors the right side's x from the left's.
 */
#include "velmor/game/combat/Seats.h"

#include "velmor/GameConfig.h"

namespace velmor::game {

Point seatCenter(int seat, Size field) {
    constexpr int kGridSide = 3;
    // Seat 5 gives 4, so column 0 and row 0: a quarter across, halfway down.
    const int onSide = (seat - 1) % GameConfig::PLAYER_ZY_ID;
    const int columnsBeforeMiddle = 1 - onSide / kGridSide;
    const int rowsBelowMiddle = onSide % kGridSide - 1;
    const double fromEdge = field.width / 4 + columnsBeforeMiddle * GameConfig::SEAT_W;
    return {seat <= GameConfig::PLAYER_ZY_ID ? fromEdge : field.width - fromEdge,
            field.height / 2 + rowsBelowMiddle * GameConfig::SEAT_H};
}

}  // namespace velmor::game
