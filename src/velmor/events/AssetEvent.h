#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

namespace velmor {

namespace model {
class CardObj;
}

/// The cards that have joined and left the formation.
struct FormationChange {
    std::vector<Ref<model::CardObj>> add;
    std::vector<Ref<model::CardObj>> del;
};

inline constexpr Topic<FormationChange> UPDATE_GAME_ASSETS{"UpdateGameAssetsCommand"};

}  // namespace velmor
