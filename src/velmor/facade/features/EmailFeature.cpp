#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/EmailEvent.h"
#include "velmor/module/email/Email.h"

namespace velmor {
namespace {

model::Email& mailbox() {
    return Notifier::proxy<model::Email>();
}

Ref<model::EmailVO> onMailList(const Value& reply) {
    mailbox().initEmailList(reply);
    return mailbox().emailVO();
}

}  // namespace

void addEmailFeature(Facade& facade) {
    facade.registerProxy<model::Email>();
    hub<ConfigHandOut>().add(ConfigStep::email, [](const ConfigTables&) { mailbox().reset(allDefinitions()); });

    auto& replies = hub<ReplyTable>();
    replies.applyNewEmail = [](const Value& count) { mailbox().setNewCount(count.asInt()); };
    replies.reshape(EMAIL_LIST, onMailList);
    replies.add(Protocol_AMF::viewEmail, [](const Value& reply) { mailbox().viewEmail(reply["id"].asText()); });
}

}  // namespace velmor
