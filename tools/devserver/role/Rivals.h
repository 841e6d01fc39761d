#pragma once

#include <vector>

#include "devserver/role/Role.h"

/// The ids of the computer-run roles, in the orders in which the modes seat and deal them.
namespace devserver {

std::vector<int> rivalsStrongestFirst();
std::vector<int> rivalsNearestTo(Call& call, double level);

}  // namespace devserver
