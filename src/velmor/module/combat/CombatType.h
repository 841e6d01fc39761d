#pragma once

namespace velmor {

enum class CombatType { TOWER, PVE, PVP, WORLDBOSS };

}  // namespace velmor
