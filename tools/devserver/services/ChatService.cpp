// Chat over the socket. Every line also goes back to its sender, and a rival answers a private one.
//
//     say TYPE RID WORDS...   a line of that type from that role; RID 0 is the system

#include "devserver/Services.h"
#include "devserver/role/Refusals.h"
#include "devserver/role/Role.h"
#include "platform/text/Utf8.h"
#include "service/GByteArray.h"
#include "velmor/module/net/Protocol_SOCKET.h"

namespace devserver {
namespace {

using velmor::GByteType;

constexpr int kWorld = 1;
constexpr int kPrivate = 2;
constexpr int kGlobal = 3;
// Counted in UTF-16 units rather than bytes. Only lines from clients are held to it, not those of
// the `say` control line.
constexpr std::size_t kMaxLineLength = 59;

constexpr std::string_view kRivalAnswers[] = {"Well met! Fancy a duel?", "Good luck on the road.",
                                              "See you in the arena."};

/// `sender` is a role's profile, or none for the system.
velmor::SocketMessage lineOf(int type, const Value& sender, std::string_view content) {
    // The fields carry no names, so their order is part of the packet. Without a sender, the
    // role's fields are read from an empty Value.
    return {velmor::Protocol_SOCKET::packetRetChat,
            {{GByteType::SHORT, 0},
             {GByteType::SHORT, type},
             {GByteType::INT, sender["Rid"].asInt()},
             {GByteType::STRING, sender["Name"].asText()},
             {GByteType::STRING, sender["Captain"].asText()},
             {GByteType::INT, sender["Exp"].asInt()},
             {GByteType::STRING, content}}};
}

// The sender's copy is pushed first, so the rival's answer comes after the line it answers.
void whisper(const Role& sender, const Role& receiver, const std::string& content) {
    Call& call = sender.call();
    require(receiver.id() != sender.id(), kTextNotAllowed);
    const auto line = lineOf(kPrivate, sender.profile(), content);
    call.push(sender.id(), line);
    if (receiver.kind() != Role::Kind::rival) return call.push(receiver.id(), line);
    // The line's length in bytes picks the answer, so the same words get the same reply: "hello"
    // has 5 bytes, and 5 % 3 = 2 picks the third.
    const std::string_view answer = kRivalAnswers[content.size() % std::size(kRivalAnswers)];
    call.push(sender.id(), lineOf(kPrivate, receiver.profile(), answer));
}

void onLine(Call& call, velmor::GByteArray& body) {
    // Each read moves on through the body, so the order must match the packet's, and the reserved
    // numbers must be read to get past them.
    const int type = body.readShort();
    body.readUnsignedInt();  // reserved
    const int senderId = body.readInt();
    body.readUnsignedInt();  // reserved
    const int targetId = body.readInt();
    const std::string content = body.readString();

    const Role sender(call);
    // The packet names its own sender, but the call's role decides: a line in another role's name
    // is refused.
    require(senderId == sender.id() && platform::utf16Length(content) <= kMaxLineLength, kTextNotAllowed);
    if (type == kPrivate) return whisper(sender, Role(call, targetId), content);
    // Private lines have already returned above, so a type other than these two is refused.
    require(type == kWorld || type == kGlobal, kTextNotAllowed);
    call.broadcast(lineOf(type, sender.profile(), content));
}

void say(Call& call) {
    const int senderId = call.arg(1).asInt();
    std::string content = call.arg(2).asText();
    // The words come as separate arguments and are joined again with single spaces.
    for (int word = 3; word < std::ssize(call.args()); ++word) content += " " + call.arg(word).asText();
    call.broadcast(lineOf(call.arg(0).asInt(), senderId == 0 ? Value() : Role(call, senderId).profile(), content));
}

}  // namespace

void addChatService(Services& services) {
    services.packet(velmor::Protocol_SOCKET::packetAskChat, onLine);
    services.control("say", say);
}

}  // namespace devserver
