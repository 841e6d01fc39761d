/*
 * Logging out wipes the game's data first, then opens the login route.
 */
#include "velmor/login/Loginer.h"

#include "velmor/events/CommandEvent.h"
#include "velmor/events/EnterType.h"

namespace velmor {

void Loginer::logout() {
    send(REMOVE_ALL_DATA);
    enter(EnterType::LOGIN);
}

}  // namespace velmor
