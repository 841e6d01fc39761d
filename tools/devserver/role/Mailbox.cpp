/*
 * Stores mails in a slot of the receiver, under ids from a counter that is also the receiver's, so
 * two roles can have mails with the same id. Flag 0 marks a mail as unread, and the unread count
 * rests on that.
 */
#include "devserver/role/Mailbox.h"

#include <algorithm>

namespace devserver {

Value& mailsOf(const Role& role) {
    return role.state("mails");
}

void sendMail(const Role& receiver, Value mail) {
    mail.set("Flag", 0);
    mail.set("Rid", mail["Rid"].asInt());
    mail.set("ToRid", receiver.id());
    mail.set("Time", receiver.call().now());
    Value& lastId = receiver.state("lastMailId");
    lastId = lastId.asInt() + 1;
    mailsOf(receiver).set(lastId.asText(), std::move(mail));
}

int unreadMailCount(const Role& role) {
    const auto isUnread = [](const Value& mail) { return mail["Flag"] == 0; };
    return static_cast<int>(std::ranges::count_if(mailsOf(role).items(), isUnread));
}

}  // namespace devserver
