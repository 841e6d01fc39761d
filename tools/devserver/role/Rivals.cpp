/*
 * Orders the fixed range of rival ids by strength or by distance from a level. Strength follows
 * from the ids themselves, which populate hands out with rising levels.
 */
#include "devserver/role/Rivals.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace devserver {

std::vector<int> rivalsStrongestFirst() {
    std::vector<int> ids(Role::kRivalCount);
    // Filled from the back, so the list runs from 140 down to 101.
    std::iota(ids.rbegin(), ids.rend(), Role::kFirstRivalId);
    return ids;
}

std::vector<int> rivalsNearestTo(Call& call, double level) {
    std::vector<int> ids = rivalsStrongestFirst();
    // The stable sort keeps the stronger rival first among equals: for level 10, one of level 11
    // comes before one of level 9.
    std::ranges::stable_sort(ids, {}, [&](int id) { return std::abs(Role(call, id).level() - level); });
    return ids;
}

}  // namespace devserver
