#include "velmor/command/login/MRoleLoginCommand.h"

#include "core/text/Langage.h"
#include "core/utils/DateUtil.h"
#include "platform/loop/Loop.h"
#include "velmor/command/login/NoAnswer.h"
#include "velmor/module/sdk/ISDK.h"

namespace velmor {
namespace {

constexpr int kTextReminder = 3459;
constexpr int kTextReminderTitle = 3460;
constexpr int kReminderDays = 7;
constexpr int kReminderHours[] = {12, 18, 21};

/// Today's are asked for even when they are past, so that each id always replaces its earlier reminder.
void askDailyReminders(model::ISDK& sdk) {
    const WallClock today = DateUtil::getLocalDate(Loop::current().wallTime());
    int id = 0;
    for (int day = 0; day < kReminderDays; ++day) {
        for (const int hour : kReminderHours) {
            const double time = DateUtil::getLocalTime({today.year, today.month, today.day + day, hour});
            sdk.pushNotification(tr(kTextReminder), toInt64(time / 1000), tr(kTextReminderTitle), 0, id++);
        }
    }
}

}  // namespace

void MRoleLoginCommand::execute(const Value& reply) {
    // The server screen stays for such a reply, and with it the way back to the login screen.
    if (!holdsRoleRecord(reply)) return warnOfNoAnswer();
    RoleLoginCommand::execute(reply);
    askDailyReminders(proxy<model::ISDK>());
}

}  // namespace velmor
