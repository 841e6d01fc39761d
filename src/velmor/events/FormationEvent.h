/*
 * Declares the formation's topics: one takes in the whole formation as raw data, the others report
 * single changes to it.
 */
#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"

namespace velmor {

namespace model {
class CardObj;
class FormationObj;
}  // namespace model

// Used for both adding and removing, so either way a listener gets the card along with its
// formation record.
struct FormationMember {
    Ref<model::CardObj> card;
    Ref<model::FormationObj> formation;
};

// Holds positions alone, without the cards concerned.
struct FormationMove {
    int oldPosition = 0;
    int newPosition = 0;
};

/// With a map from position to card Id.
inline constexpr Topic<Value> INIT_FORMATION_LIST{"InitFormationListCommand"};

inline constexpr Topic<Ref<model::FormationObj>> FORMATION_UPDATE_CARD{"FORMATION_UPDATE_CARD"};
inline constexpr Topic<FormationMember> FORMATION_ADD_CARD{"FORMATION_ADD_CARD"};
inline constexpr Topic<FormationMember> FORMATION_REMOVE_CARD{"FORMATION_REMOVE_CARD"};
inline constexpr Topic<FormationMove> FORMATION_ADJUST_CARD{"FORMATION_ADJUST_CARD"};

}  // namespace velmor
