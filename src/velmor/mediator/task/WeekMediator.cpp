/*
 * Sends the id of a finished quest to the server, and has the view update its quest data on
 * `TASK_UPDATE_DATA`.
 */
#include "velmor/mediator/task/WeekMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/ui/task/QuestItem.h"

namespace velmor {

void WeekMediator::onRegister() {
    listen(view(), ui::TASK_FINISH,
           [](int id) { send(WEB_REQUEST, {.protocol = Protocol_AMF::taskFinish, .data = {id}}); });
    addEvent(TASK_UPDATE_DATA, [this] { view().updateTaskData(); });
}

}  // namespace velmor
