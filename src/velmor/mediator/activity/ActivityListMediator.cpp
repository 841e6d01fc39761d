/*
 * Turns the activity view's events into server requests and routes. Claims and exchanges are sent
 * without a callback, while the task query waits for its reply before the view is updated. All
 * three set the loading flag.
 */
#include "velmor/mediator/activity/ActivityListMediator.h"

#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/ui/activity/ActivityContent.h"

namespace velmor {
namespace {

using ui::ActivityContent;

void claimTask(const ActivityContent::Claim& task) {
    Notifier::send(WEB_REQUEST,
                   {.protocol = Protocol_AMF::activityTask, .data = {task.activityId, task.index}, .isLoading = true});
}

void exchangeGoods(const ActivityContent::Exchange& exchange) {
    // Both keys are present in the map even when the player gives only cards or only equipment.
    const Value goods =
        Value::map({{"card", Value::listOf(exchange.card)}, {"equipment", Value::listOf(exchange.equipment)}});
    Notifier::send(WEB_REQUEST, {.protocol = Protocol_AMF::activityCollect,
                                 .data = {exchange.activityId, exchange.index, goods},
                                 .isLoading = true});
}

}  // namespace

void ActivityListMediator::onRegister() {
    listen(view(), View::GET_TASK_INFO, &ActivityListMediator::askForTasks);
    listen(view(), ActivityContent::DONE_TASK, claimTask);
    listen(view(), ActivityContent::DONE_COLLECT, exchangeGoods);
    listen(view(), ActivityContent::GO, [this](const std::string& route) {
        // The view is closed before the route opens, and this mediator goes with it, so nothing
        // after this line may use either.
        view().remove();
        enter(route);
    });
}

/// Without a reply the tasks have not been judged, and so are not shown.
void ActivityListMediator::askForTasks(int activityId) {
    send(WEB_REQUEST, {.protocol = Protocol_AMF::getExchangeInfo,
                       .data = {activityId},
                       .callback = onReply(owned([this] { view().updateTaskActivity(); })),
                       .isLoading = true});
}

}  // namespace velmor
