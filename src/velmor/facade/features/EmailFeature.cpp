/*
 * Runs the mailbox and the message log. Opening the mailbox requests EMAIL_LIST; onMailList stores
 * the reply in the Email proxy and returns the proxy's emailVO, which the callback passes to the
 * screen. MESSAGE_LIST replies are turned into message objects that are returned without being
 * kept in the proxy, and they also clear the count of new messages. The remaining hooks keep the
 * mailbox's new count and viewed mails in step with the server.
 */
#include "core/Hub.h"
#include "platform/mvc/Facade.h"
#include "velmor/command/config/AllDefinitions.h"
#include "velmor/command/config/InitConfigCommand.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/EmailEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/email/EmailMediator.h"
#include "velmor/module/email/Email.h"
#include "velmor/module/email/MessageObj.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

model::Email& mailbox() {
    return Notifier::proxy<model::Email>();
}

Ref<model::EmailVO> onMailList(const Value& reply) {
    // The store has to be filled first, since the next line hands out the proxy's own emailVO and
    // not something built from the reply.
    mailbox().initEmailList(reply);
    return mailbox().emailVO();
}

MessageList onMessageList(const Value& reply) {
    // Cleared as soon as a list arrives, even an empty one, so requesting the log is enough to
    // mark it as read.
    Notifier::proxy<model::StaticData>().staticObj()->newMassageCount = 0;
    MessageList messages;
    for (const Value& row : reply["message"].items()) {
        // The reference points into the list and is used only within this pass, because the next
        // emplace_back may move the elements.
        const auto& message = messages.emplace_back(make<model::MessageObj>());
        message->Id = row["Id"].asInt();
        message->LanguageId = row["LanguageId"].asInt();
        message->Param = row["Param"].asText();
        message->Type = row["Type"].asInt();
    }
    return messages;
}

void enterMailbox() {
    EnterLoader::load({}, EMAIL_LIST,
                      [](const Ref<model::EmailVO>& store) { createMediator(MediatorEvent::EmailMediator, {store}); });
}

/// Follows a replay. It opens nothing: its reply marks the message log as read.
void enterCombatRecordList() {
    // Only the method's name is passed, so the callback takes no messages. The useful effect
    // happens in onMessageList.
    EnterLoader::load({.protocol = MESSAGE_LIST.name}, [] {});
}

}  // namespace

void addEmailFeature(Facade& facade) {
    facade.registerProxy<model::Email>();
    hub<ConfigHandOut>().add(ConfigStep::email, [](const ConfigTables&) { mailbox().reset(allDefinitions()); });
    hub<ScreenRegistry>().add<EmailMediator>(MediatorEvent::EmailMediator);
    hub<RouteTable>().add(EnterType::EMAIL, enterMailbox);
    hub<RouteTable>().add(EnterType::COMBAT_RECORD_LIST, enterCombatRecordList);

    auto& replies = hub<ReplyTable>();
    // A single slot: assigning it again would replace this handler. The value is the count itself,
    // not an increase.
    replies.applyNewEmail = [](const Value& count) { mailbox().setNewCount(count.asInt()); };
    replies.reshape(EMAIL_LIST, onMailList);
    replies.reshape(MESSAGE_LIST, onMessageList);
    replies.add(Protocol_AMF::viewEmail, [](const Value& reply) { mailbox().viewEmail(reply["id"].asText()); });
}

}  // namespace velmor
