// Mail: the letter that welcomes a role, and the count of unread mails in the role login and in later replies.

#include "devserver/Services.h"
#include "devserver/role/Mailbox.h"
#include "velmor/module/item/ItemID.h"

namespace devserver {
namespace {

constexpr int kTextSteward = 31601;
constexpr int kTextWelcomeTitle = 31602;
constexpr int kTextWelcome = 31603;
constexpr int kWelcomeGold = 5000;

void welcome(Role& role) {
    if (role.kind() == Role::Kind::rival) return;
    const Value gold = Value::map({{"id", velmor::model::ItemID::Gold}, {"num", kWelcomeGold}});
    sendMail(role, Value::map({{"Type", 1},
                               {"Name", kTextSteward},
                               {"Title", kTextWelcomeTitle},
                               {"Content", Value::list({kTextWelcome, role["Name"]})},
                               {"Annex", Value::map({{"Item", Value::list({gold})}})}}));
}

void addLoginPart(Call& call, Value& reply) {
    const Role role(call);
    role.state("toldUnread") = unreadMailCount(role);
    reply.set("newEmail", unreadMailCount(role));
}

/// The client counts a mail off by itself when it is read, so only a rise is told.
void addSection(Call& call, Value& data) {
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const int unread = unreadMailCount(role);
    Value& told = role.state("toldUnread");
    if (unread > told.asInt()) data.set("newEmail", unread);
    told = unread;
}

}  // namespace

void addMailService(Services& services) {
    services.newRole(welcome);
    services.after(Protocol_AMF::roleLogin, addLoginPart);
    services.afterEach(addSection);
}

}  // namespace devserver
