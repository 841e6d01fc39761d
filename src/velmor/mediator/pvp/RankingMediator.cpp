/*
 * Fetches the level, rank or combat ranking when the view asks, and shows the list that the reply
 * brings.
 */
#include "velmor/mediator/pvp/RankingMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/events/PvpEvent.h"

namespace velmor {

void RankingMediator::onRegister() {
    // The listeners capture `ask` by copy, because this local is gone when they run, after
    // `onRegister` has returned.
    const auto ask = [this](model::RankingType type) {
        const auto show = owned([this](const model::RankingList& ranking) { view().updateRanking(ranking); });
        send(WEB_REQUEST, {.protocol = Protocol_AMF::ranking,
                           .data = {static_cast<int>(type)},
                           .callback = onReply(RANKING_LIST, show),
                           .isLoading = true});
    };
    listen(view(), View::ASK_LEVEL_RANKING, [ask] { ask(model::RankingType::level); });
    listen(view(), View::ASK_RANK_RANKING, [ask] { ask(model::RankingType::rank); });
    listen(view(), View::ASK_COMBAT_RANKING, [ask] { ask(model::RankingType::combat); });
}

}  // namespace velmor
