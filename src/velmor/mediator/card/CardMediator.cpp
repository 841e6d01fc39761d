/*
 * Sends the card ids picked for selling or decomposing to the server and hands the reply to the
 * view's updateCardList.
 */
#include "velmor/mediator/card/CardMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/ui/cardList/Card_DECP.h"
#include "velmor/ui/cardList/Card_SELL.h"

namespace velmor {

void CardMediator::onRegister() {
    // Builds one handler per method, so both events share the same request. The ids travel as a
    // single list argument: three ids still make one argument.
    const auto requestOf = [this](Topic<SpareCards> method) {
        return [this, method](const std::vector<std::string>& ids) {
            send(WEB_REQUEST, {.protocol = method.name,
                               .data = {Value::listOf(ids)},
                               .callback = onReply(method, view().owned(&View::updateCardList)),
                               .isLoading = true});
        };
    };
    listen(view(), ui::Card_SELL::SELL, requestOf(CARDS_SOLD));
    listen(view(), ui::Card_DECP::DECP, requestOf(CARDS_DECOMPOSED));
}

}  // namespace velmor
