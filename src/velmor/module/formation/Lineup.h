#pragma once

#include "platform/value/Value.h"
#include "velmor/module/card/CardObj.h"

namespace velmor::model {

inline constexpr int kFormationPositions = 9;
inline constexpr std::size_t kLargestTeam = 5;

/// Cards by formation position; a free position is absent.
using Lineup = std::map<int, Ref<CardObj>>;

int leadershipOf(const CardObjList& cards);
CardObjList cardsOf(const Lineup& lineup);
/// Position to card Id, as the server takes it.
Value positionMapOf(const Lineup& lineup);

/// Keeps the cards, by ascending position, for as long as the limit pays for them, and the captain in any case.
Lineup trimmedTo(const Lineup& lineup, double leadership);
/// The card takes the lowest free position.
Lineup joinedBy(Lineup lineup, const Ref<CardObj>& card);

}  // namespace velmor::model
