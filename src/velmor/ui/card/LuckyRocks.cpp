/*
 * Turns a count of staked rocks into a percentage and keeps two versions of it: probability_,
 * which may pass 100 and decides when adding stops, and shown_, which feeds the text. stake
 * recomputes both from the odds function.
 */
#include "velmor/ui/card/LuckyRocks.h"

#include <algorithm>

#include "core/utils/FromatNumber.h"
#include "platform/value/Number.h"

namespace velmor::ui {
namespace {

constexpr double kCertain = 100;

}  // namespace

LuckyRocks::LuckyRocks(Odds odds, bool isSetComplete)
    : odds_(std::move(odds)), isSetComplete_(isSetComplete), shown_(isSetComplete ? kCertain : 0) {}

std::string LuckyRocks::chanceText() const {
    return FromatNumber::radix(shown_, 1) + "%";
}

void LuckyRocks::stake(int rocks) {
    itemNum_ = rocks;
    // Odds of 375 per mille give 37.5; dividing by 10.0 keeps the decimal.
    probability_ = rocks > 0 ? platform::toInt(odds_(rocks)) / 10.0 : 0;
    shown_ = std::min(probability_, kCertain);
}

void LuckyRocks::remove() {
    if (isSetComplete_) return;
    stake(std::max(0, itemNum_ - 1));
    shown_ = probability_;
}

LuckyRocks::Notice LuckyRocks::add(int owned) {
    if (owned <= 0) return Notice::needsRocks;
    if (isSetComplete_) return Notice::alreadyCertain;
    // With 3 rocks staked and owned below 100%, wanted is 4, so 3 are staked again and the player
    // is told that rocks are missing.
    const int wanted = probability_ < kCertain ? itemNum_ + 1 : itemNum_;
    stake(std::min(wanted, owned));
    return wanted > owned ? Notice::needsRocks : Notice::none;
}

LuckyRocks::Notice LuckyRocks::addMost(int owned) {
    if (isSetComplete_) return Notice::alreadyCertain;
    if (owned <= 0) {
        itemNum_ = 0;  // the chance shown stays as it was
        return Notice::none;
    }
    stake(0);
    while (itemNum_ < owned && probability_ <= kCertain) stake(itemNum_ + 1);
    return Notice::none;
}

}  // namespace velmor::ui
