#pragma once

#include <string>

#include "Measure.h"

namespace bench {

/// A whole frame against replaying its draw calls straight through SDL: 2,000 moving sprites of one atlas, the
/// veteran's hall, and the busiest frame of a fight of 18.
Pair spriteFrame();
Pair hallFrame();
Pair fightFrame();
/// A second of the untouched hall against drawing it 60 times.
Pair idleHall();
/// What the untouched hall of the last `idleHall` costs a second, and how often it was drawn.
std::string idleHallDetail(const Pair& times);

/// A frame of a scrolling list of 10,000 items against one of 100.
Pair listScale();
/// A frame of the scrolling card list with 2,000 cards against one with 50.
Pair cardListScale();
/// Taking in and showing a friend list of 10,000 against one of 1,000.
Pair friendScale();
/// Taking in a login's 5,000 cards and 2,000 pieces against 500 and 200.
Pair loginScale();
/// Reading a table of 20,000 rows against one of 2,000.
Pair tableScale();
/// Decoding a reply of 1,000 card records against the JSON library parsing the same data.
Pair amfVersusJson();

/// From the launch to the login screen, less the time spent in its fixed waits, against launching a bare window.
Pair startup();
/// The most resident megabytes from the launch to 90 seconds into the fight, against those of a bare window.
Pair fightMemory();
/// The longest frame of those 90 seconds, drawn or not, against the median drawn one, in the same process.
Pair fightLongestFrame();

/// What `startup` and `fightMemory` have a fresh process do. Without a gateway, the fight's process runs a stand-in
/// server of its own.
void launchToLogin(const std::string& gateway);
void playFight(const std::string& gateway);

}  // namespace bench
