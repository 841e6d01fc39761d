/*
 * Gives the upgrade popup its own argument type, a promotion with nothing added.
 */
#pragma once

#include "velmor/module/user/Promotion.h"

namespace velmor::ui {

struct UpgradeArgs : model::Promotion {};

}  // namespace velmor::ui
