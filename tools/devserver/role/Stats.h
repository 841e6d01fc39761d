#pragma once

#include "platform/value/Value.h"

namespace devserver {

using platform::Value;

/// The ten stats of a row of card.dat or equipment.dat at a level, under their columns' names (MaxHP, Dodge...).
/// `growthUnit` points of growth make one point of a stat.
Value statsAt(const Value& definition, int level, double growthUnit);

}  // namespace devserver
