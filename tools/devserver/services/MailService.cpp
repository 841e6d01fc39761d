// Mail and the message log, with the letter that welcomes a role and the count of unread mails that replies carry.
//
//     mail TITLE REWARD...   a mail with those attachments, each "kind|id|count"

#include "devserver/Services.h"
#include "devserver/role/Goods.h"
#include "devserver/role/Mailbox.h"
#include "devserver/role/MessageLog.h"
#include "devserver/role/Refusals.h"
#include "platform/value/Text.h"
#include "velmor/module/item/ItemID.h"

namespace devserver {
namespace {

constexpr int kTextSteward = 31601;
constexpr int kTextWelcomeTitle = 31602;
constexpr int kTextWelcome = 31603;
constexpr int kWelcomeGold = 5000;

/// The keys of a mail's `Annex`, by reward kind.
constexpr const char* kAnnexKeys[] = {"Card", "Item", "Equipment"};

// The gold travels as an attached item, so the role receives it through `claimAttachments` and not
// at once. The content is a list of a text id and the role's name.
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
    // The login reply states the full count, so that count becomes the base from which
    // `addSection` recognises a rise.
    role.state("toldUnread") = unreadMailCount(role);
    reply.set("newEmail", unreadMailCount(role));
}

/// The client counts a mail off by itself when it is read, so only a rise is told.
void addSection(Call& call, Value& data) {
    // The count is added as a key of the reply, which only a map can take.
    if (!carriesSections(call) || !data.isMap()) return;
    const Role role(call);
    const int unread = unreadMailCount(role);
    Value& told = role.state("toldUnread");
    if (call.method() == Protocol_AMF::viewEmail) {
        // With 3 unread and 3 told, reading one leaves 2 unread, and the client has counted down
        // to 2 by itself, so `told` follows without a message. If a mail arrived meanwhile, unread
        // is still 3 against 2 told, and the next reply with sections reports it.
        told = std::max(0, told.asInt() - 1);
        return;
    }
    if (unread > told.asInt()) data.set("newEmail", unread);
    // This also follows a fall, for example when an unread mail is deleted. Otherwise a later
    // arrival would only bring the count back to the old figure and go unreported.
    told = unread;
}

Value& mailNamed(Call& call, const std::string& id) {
    Value& mails = mailsOf(Role(call));
    // `edit` creates a missing entry, as `deliver` relies on, so an unknown id must be refused
    // first or it would leave an empty mail behind.
    require(mails.has(id), kTextNotAllowed);
    return mails.edit(id);
}

Value viewMail(Call& call) {
    mailNamed(call, call.arg(0).asText()).set("Flag", 1);
    return Value::map({{"id", call.arg(0)}});
}

Value claimAttachments(Call& call) {
    Value& mail = mailNamed(call, call.arg(0).asText());
    // This has to be a copy, because the attachments are erased from the mail before they are
    // granted. The erasure is also what makes a second claim fail the check on the size.
    const Value annex = mail["Annex"];
    require(annex.size() > 0, kTextNotAllowed);
    mail.erase("Annex");
    for (int kind = 0; kind < std::ssize(kAnnexKeys); ++kind) {
        for (const Value& goods : annex[kAnnexKeys[kind]].items()) {
            // The position in `kAnnexKeys` is the reward kind, so the order of that array must not
            // change. The welcome gold lies under "Item", the second key, and becomes "1|id|5000"
            // with the gold's item id.
            grantReward(Role(call), std::to_string(kind) + "|" + goods["id"].asText() + "|" + goods["num"].asText());
        }
    }
    return Value::map({{"id", call.arg(0)}});
}

Value deleteMails(Call& call) {
    Value& mails = mailsOf(Role(call));
    for (const Value& id : call.arg(0).items()) {
        // An id listed twice is refused the second time, since the first pass has erased it.
        // Attachments that were not claimed go with their mail.
        require(mails.has(id.asText()), kTextNotAllowed);
        mails.erase(id.asText());
    }
    return Value::map({{"del", call.arg(0)}});
}

void deliver(Call& call) {
    Value mail = Value::map(
        {{"Type", 0}, {"Name", "The Herald"}, {"Title", call.arg(0)}, {"Content", "With our <b>thanks</b>."}});
    // Argument 0 is the title, so the rewards start at 1.
    for (int index = 1; index < std::ssize(call.args()); ++index) {
        const Value reward = Value::listOf(platform::split(call.arg(index).asText(), "|"));
        const int kind = reward[0].asInt();
        // The kind is used as an array index just below, so it must be within the array.
        require(kind >= 0 && kind < std::ssize(kAnnexKeys), kTextNotAllowed);
        // `Annex` comes into being with the first reward. A mail sent without rewards has none,
        // and claiming from it is refused.
        mail.edit("Annex").edit(kAnnexKeys[kind]).push(Value::map({{"id", reward[1]}, {"num", reward[2]}}));
    }
    sendMail(Role(call), std::move(mail));
}

}  // namespace

void addMailService(Services& services) {
    services.newRole(welcome);
    services.after(Protocol_AMF::roleLogin, addLoginPart);
    services.afterEach(addSection);
    services.method(Protocol_AMF::getEmailList, [](Call& call) { return mailsOf(Role(call)); });
    services.method(Protocol_AMF::viewEmail, viewMail);
    services.method(Protocol_AMF::getAnnex, claimAttachments);
    services.method(Protocol_AMF::delEmailItem, deleteMails);
    services.method(Protocol_AMF::logsList, [](Call& call) {
        return Value::map({{"message", messagesOf(Role(call))}});
    });
    services.control("mail", deliver);
}

}  // namespace devserver
