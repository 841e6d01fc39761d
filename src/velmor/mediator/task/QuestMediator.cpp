/*
 * Defines the wiring shared by the quest popups: claims go out, list changes come back.
 */
#include "velmor/mediator/task/QuestMediator.h"

#include "velmor/events/NetEvent.h"
#include "velmor/events/TaskEvent.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/ui/task/QuestItem.h"
#include "velmor/ui/task/Task.h"
#include "velmor/ui/task/WeekActivity.h"

namespace velmor {

template <class QuestView>
void QuestMediator<QuestView>::onRegister() {
    this->listen(this->view(), ui::TASK_FINISH,
                 [](int id) { Notifier::send(WEB_REQUEST, {.protocol = Protocol_AMF::taskFinish, .data = {id}}); });
    this->addEvent(TASK_UPDATE_DATA, [this] { this->view().updateTaskData(); });
}

// The body of `onRegister` is visible only in this source file, so each view type needs its
// instantiation here to link.
template class QuestMediator<ui::Task>;
template class QuestMediator<ui::WeekActivity>;

}  // namespace velmor
