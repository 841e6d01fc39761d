/*
 * Enters the PVP screen with the arena protocol and the chosen `rid`, and asks the server to add
 * to the challenge count.
 */
#include "velmor/mediator/pvp/ArenaMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void ArenaMediator::onRegister() {
    listen(view(), View::ARENA_COMBAT, [](int rid) {
        enter(EnterType::PVP, {std::string(Protocol_AMF::arenaPk), rid});
    });
    listen(view(), View::ADD_CHALLENGE_COUNT,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::addChallengeNum, .isLoading = true}); });
}

}  // namespace velmor
