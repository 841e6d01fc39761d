#pragma once

#include "velmor/module/card/CardObj.h"

/// The two orders of cards. Each returns a sorted copy.
namespace velmor::model::CardListSortUtil {

/// The main order: the captain, the team, locked cards; then by kind, and the highest grade and level first.
CardObjList sort(CardObjList cards);
/// For selling: the lowest grade first, then the highest level.
CardObjList sort2(CardObjList cards);

}  // namespace velmor::model::CardListSortUtil
