/*
 * Starts battleground fights against players or levels, and sends the requests to change a player
 * or add challenges.
 */
#include "velmor/mediator/pvp/BattlegroundMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"

namespace velmor {

void BattlegroundMediator::onRegister() {
    listen(view(), View::PVP, [](int rid) {
        // Both kinds of fight come from this view: `ctype` is 0 for a player and 1 for a level.
        enter(EnterType::PVP, {.type = std::string(Protocol_AMF::allwarPk), .id = rid, .ctype = 0});
    });
    listen(view(), View::PVE, [](int levelId) { enter(EnterType::PKTREASURE, {.barrier_id = levelId, .ctype = 1}); });
    listen(view(), View::CHANGE_PLAYER, [this](int index) {
        // The view changes in the reply's callback, not on the click, so `index` is captured for
        // then.
        const auto swap = owned([this, index] { view().updatePlayer(index); });
        send(WEB_REQUEST, {.protocol = Protocol_AMF::changeAllwarPlayer,
                           .data = {index},
                           .callback = onReply(swap),
                           .isLoading = true});
    });
    listen(view(), View::ADD_CHALLENGE_COUNT,
           [] { send(WEB_REQUEST, {.protocol = Protocol_AMF::addAllwarChallengeNum, .isLoading = true}); });
}

}  // namespace velmor
