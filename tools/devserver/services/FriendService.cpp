// Friends, requests and stamina gifts. A rival accepts every request at once, and has a gift ready every day.

#include "devserver/Services.h"
#include "devserver/role/MessageLog.h"
#include "devserver/role/Refusals.h"

namespace devserver {
namespace {

constexpr int kTextListFull = 3458;
constexpr int kTextOtherListFull = 31631;
constexpr int kTextAlreadyFriends = 31632;
constexpr int kTextAllHaveStamina = 31633;
constexpr int kTextNewFriend = 31634;
constexpr int kTextRequestDeclined = 31635;

constexpr std::size_t kMaxFound = 20;
constexpr int kRivalsWhoAskNewcomers[] = {102, 105};
constexpr int kRivalsWhoAskTheVeteran[] = {131, 134, 136, 137, 139};

// These three are maps keyed by role id.
Value& friendsOf(const Role& role) {
    return role.state("friends");
}

Value& requestsTo(const Role& role) {
    return role.state("friendRequests");
}

// Kept with the receiver and keyed by the giver, so one giver can have at most one gift waiting
// here.
Value& giftsFor(const Role& role) {
    return role.state("staminaGifts");
}

std::string keyOf(const Role& role) {
    return std::to_string(role.id());
}

Value profilesOf(Call& call, const Value& roles) {
    Value profiles = Value::map();
    for (const auto& [id, mark] : roles.entries()) profiles.set(id, Role(call, platform::parseInt(id)).profile());
    return profiles;
}

/// False when the giver has given to that role today already.
bool sendGift(Role giver, const Role& receiver) {
    // The giver need not be the caller, since `getList` passes rivals here. It is caught up before
    // its map for the day is read.
    giver.catchUp();
    if (giver.today(Day::staminaGivenMap).has(keyOf(receiver))) return false;
    // Two marks are needed because they end at different times. The receiver's goes when the gift
    // is taken, while the giver's stays, so a gift taken in the morning cannot be sent again that
    // afternoon. The mark is set before the gift is stored and is what makes the next call return
    // false.
    giver.today(Day::staminaGivenMap).set(keyOf(receiver), 1);
    giftsFor(receiver).set(keyOf(giver), 1);
    return true;
}

// The roles are gathered in a list of their own, so callers do not walk the friend map itself
// while they change state.
std::vector<Role> friendRoles(const Role& role) {
    std::vector<Role> friends;
    for (const auto& [id, mark] : friendsOf(role).entries()) friends.emplace_back(role.call(), platform::parseInt(id));
    return friends;
}

// Makes the friendship on both sides, as each role holds its own map. The order of the arguments
// matters for the notice, which goes to the asker.
void befriend(const Role& asker, const Role& accepter) {
    for (const auto& [one, other] : {std::pair(&asker, &accepter), std::pair(&accepter, &asker)}) {
        // Either side can be the caller: `sendRequest` passes the caller as asker, `answerRequest`
        // as accepter. The full list is therefore named from the caller's point of view, whichever
        // pass of the loop finds it.
        const bool isCaller = one->id() == asker.call().roleId();
        require(std::ssize(friendsOf(*one)) < one->friendLimit(), isCaller ? kTextListFull : kTextOtherListFull);
        friendsOf(*one).set(keyOf(*other), 1);
        // Both directions are cleared, so if two roles had asked each other, accepting one request
        // also removes the other.
        requestsTo(*one).erase(keyOf(*other));
    }
    logNotice(asker, kTextNewFriend, accepter);
}

Value getList(Call& call) {
    const Role role(call);
    // Rivals make no calls of their own, so their gifts are made when the list is opened. This
    // must come before the reply reads `giftsFor`, or today's gifts would be missing from it. A
    // false result only means that the rival has given already, and is ignored.
    for (const Role& other : friendRoles(role)) {
        if (other.kind() == Role::Kind::rival) sendGift(other, role);
    }
    return Value::map({{"friend", profilesOf(call, friendsOf(role))}, {"stamina", giftsFor(role)}});
}

Value getRequestList(Call& call) {
    return profilesOf(call, requestsTo(Role(call)));
}

std::string lowered(std::string text) {
    // `std::tolower` is undefined for negative values other than EOF, and a byte of a non-ASCII
    // letter can be negative where `char` is signed, hence the cast to `unsigned char`.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// Finds the roles whose names hold the text, in either case.
Value search(Call& call) {
    const Role asker(call);
    const std::string wanted = lowered(call.arg(0).asText());
    Value found = Value::map();
    for (const int id : call.roleIds()) {
        const Role role(call, id);
        const bool matches = lowered(role["Name"].asText()).find(wanted) != std::string::npos;
        // An empty text is found in every name, so such a search returns the first roles up to the
        // cap.
        if (matches && found.size() < kMaxFound) found.set(keyOf(role), role.profile());
    }
    return found;
}

Value sendRequest(Call& call) {
    const Role asker(call);
    const Role other(call, call.arg(0).asInt());
    require(other.id() != asker.id(), kTextNotAllowed);
    require(!friendsOf(asker).has(keyOf(other)), kTextAlreadyFriends);
    // A rival is befriended within this call. Another role gets an entry under the asker's id and
    // decides later in `answerRequest`; asking again sets the same key, so requests do not pile
    // up.
    if (other.kind() == Role::Kind::rival) {
        befriend(asker, other);
    } else {
        requestsTo(other).set(keyOf(asker), 1);
    }
    return Value::map({{"id", other.id()}});
}

Value answerRequest(Call& call, bool accepts) {
    const Role role(call);
    const Role asker(call, call.arg(0).asInt());
    // Only a request that is waiting can be answered, so nobody can become a friend by sending an
    // id that never asked, and a second answer to the same request is refused.
    require(requestsTo(role).has(keyOf(asker)), kTextNotAllowed);
    requestsTo(role).erase(keyOf(asker));
    if (accepts) {
        befriend(asker, role);
    } else {
        logNotice(asker, kTextRequestDeclined, role);
    }
    return Value::map({{"id", asker.id()}});
}

Value giveStamina(Call& call) {
    const Role role(call);
    int given = 0;
    // Each true result adds 1, so `given` counts the friends served now. With five friends of whom
    // three had today's gift already, it ends at 2 and the call succeeds. It is refused when all
    // have been served, and also when there are no friends.
    for (const Role& other : friendRoles(role)) given += sendGift(role, other);
    require(given > 0, kTextAllHaveStamina);
    return Value::map();
}

Value takeStamina(Call& call) {
    Role role(call);
    const std::string giver = call.arg(0).asText();
    require(giftsFor(role).has(giver), kTextNotAllowed);
    // The gift is removed under the giver's key, so it can be taken once. `GetStaminaNum` goes to
    // the day's count of gifts taken, while `GetStamina` is the amount gained from one gift.
    giftsFor(role).erase(giver);
    role.useToday(Day::staminaGiftsTaken, call.tables().setting("GetStaminaNum").asInt());
    role.gain(Currency::stamina, call.tables().setting("GetStamina").asNumber());
    return Value::map({{"stamina", giftsFor(role)}});
}

// Clears one side only, so `removeFriend` calls it once for each role. A gift not yet taken from
// the former friend is lost. The giver's mark for the day stays, so renewing the friendship that
// day brings no second gift.
void forget(const Role& role, const Role& formerFriend) {
    friendsOf(role).erase(keyOf(formerFriend));
    giftsFor(role).erase(keyOf(formerFriend));
}

Value removeFriend(Call& call) {
    const Role role(call);
    const Role other(call, call.arg(0).asInt());
    require(friendsOf(role).has(keyOf(other)), kTextNotAllowed);
    forget(role, other);
    forget(other, role);
    return Value::map({{"friendId", other.id()}});
}

// Writes straight into the new role's requests, where they wait for an answer like those of real
// players. Rivals get none. The lambda is generic because the two arrays differ in length.
void seedRequests(Role& role) {
    const auto ask = [&role](const auto& rivals) {
        for (const int id : rivals) requestsTo(role).set(std::to_string(id), 1);
    };
    if (role.kind() == Role::Kind::veteran) ask(kRivalsWhoAskTheVeteran);
    if (role.kind() == Role::Kind::player) ask(kRivalsWhoAskNewcomers);
}

}  // namespace

void addFriendService(Services& services) {
    services.newRole(seedRequests);
    services.after(Protocol_AMF::roleLogin,
                   [](Call& call, Value& reply) { reply.set("requestNum", requestsTo(Role(call)).size()); });
    services.method(Protocol_AMF::getFriendList, getList);
    services.method(Protocol_AMF::getRequestList, getRequestList);
    services.method(Protocol_AMF::findFriend, search);
    services.method(Protocol_AMF::sendRequest, sendRequest);
    services.method(Protocol_AMF::agreeRequest, [](Call& call) { return answerRequest(call, true); });
    services.method(Protocol_AMF::noAgreeRequest, [](Call& call) { return answerRequest(call, false); });
    services.method(Protocol_AMF::giveStamina, giveStamina);
    services.method(Protocol_AMF::getStamina, takeStamina);
    services.method(Protocol_AMF::delFriend, removeFriend);
}

}  // namespace devserver
