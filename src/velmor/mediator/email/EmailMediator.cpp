/*
 * Sends the mail view's requests and feeds the results back by two routes. The message list
 * returns through a callback of its own request, while deletions and collected annexes are heard
 * as method topics. The view therefore changes its mails by what the reply names, not by what was
 * clicked.
 */
#include "velmor/mediator/email/EmailMediator.h"

#include "velmor/events/EmailEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NetEvent.h"

namespace velmor {
namespace {

// Reads the entries under "del" as text, in reply order. A reply of {"del": ["4", "9"]} gives "4"
// and "9"; no entries give an empty result.
std::vector<std::string> deletedIds(const Value& reply) {
    std::vector<std::string> ids;
    for (const Value& id : reply["del"].items()) ids.push_back(id.asText());
    return ids;
}

}  // namespace

void EmailMediator::onRegister() {
    listen(view(), View::VIEW_EMAIL,
           [](const std::string& id) { send(WEB_REQUEST, {.protocol = Protocol_AMF::viewEmail, .data = {id}}); });
    listen(view(), View::ASK_GET_ANNEX, [](const std::string& id) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::getAnnex, .data = {id}, .isLoading = true});
    });
    listen(view(), View::ASK_DELETE_EMAIL, [](const std::string& id) {
        // The one id is wrapped in a list, so the method's single argument is a list of one.
        send(WEB_REQUEST, {.protocol = Protocol_AMF::delEmailItem, .data = {Value::list({id})}, .isLoading = true});
    });
    listen(view(), View::ASK_MESSAGE_LIST, [this] {
        const auto show = owned([this](const MessageList& rows) { view().updateMessage(rows); });
        // MESSAGE_LIST supplies both the method name and the type in which the reply reaches show.
        send(WEB_REQUEST, {.protocol = MESSAGE_LIST.name, .callback = onReply(MESSAGE_LIST, show), .isLoading = true});
    });
    listen(view(), View::VIEW_COMBAT, [](int id) { enter(EnterType::PLAY_COMBAT_RECORD, id); });

    addEvent(MethodTopic{Protocol_AMF::delEmailItem},
             [this](const Value& reply) { view().deleteEmail(deletedIds(reply)); });
    addEvent(MethodTopic{Protocol_AMF::getAnnex},
             [this](const Value& reply) { view().getAnnex(reply["id"].asText()); });
}

}  // namespace velmor
