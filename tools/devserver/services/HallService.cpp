// Honour ranks and the invitation code.

#include "devserver/Services.h"
#include "devserver/role/Goods.h"
#include "devserver/role/Refusals.h"
#include "devserver/role/Role.h"

namespace devserver {
namespace {

constexpr int kTextUnknownCode = 33001;
constexpr int kTextCodeUsed = 33002;

constexpr std::string_view kInvitationCode = "VELMOR";
constexpr int kInvitationGift = 1047;

/// Honour is a threshold here: a promotion spends none.
Value raiseRank(Call& call) {
    Role role(call);
    const Table& ranks = call.tables()["rankhonour"];
    const int rank = role["Rank"].asInt();
    // The next rank must have a row, which stops promotion at the last one, but the threshold is
    // in the row of the present rank. Going from rank 3 to 4 needs row 4 to exist and the `Honour`
    // of row 3; having exactly that much is enough.
    require(ranks.find(rank + 1).isTrue(), kTextNotAllowed);
    require(role.balance(Currency::honour) >= ranks.find(rank)["Honour"].asNumber(), kTextNoHonour);
    role.set("Rank", rank + 1);
    return Value::map();
}

Value redeemCode(Call& call) {
    require(call.arg(0).asText() == kInvitationCode, kTextUnknownCode);
    // This is a reference into the stored state, so the assignment below is what marks the code as
    // used. The comparison above is exact, so the code in lower case is refused.
    Value& isRedeemed = call.state("invitation");
    require(!isRedeemed.isTrue(), kTextCodeUsed);
    isRedeemed = true;
    grantGift(Role(call), kInvitationGift);
    return Value::map({{"giftId", kInvitationGift}});
}

}  // namespace

void addHallService(Services& services) {
    services.method(Protocol_AMF::upRank, raiseRank);
    services.method(Protocol_AMF::invitationCode, redeemCode);
}

}  // namespace devserver
