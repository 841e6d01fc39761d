// What one player may see of another: the role, its cards and the pieces that they wear.

#include "devserver/Services.h"
#include "devserver/role/Cards.h"

namespace devserver {
namespace {

Value getPlayerInfo(Call& call) {
    const Role asker(call);
    const Role role(call, call.arg(0).asInt());
    const Cards cards(role);
    Value pieces = Value::map({});
    for (const auto& [cardId, card] : cards.all().entries()) {
        for (const auto& [pieceId, piece] : cards.wornPieces(cardId).entries()) pieces.set(pieceId, piece);
    }
    return Value::map({{"friendInfo", role.profile()}, {"equipmentList", pieces}, {"cardList", cards.all()}});
}

}  // namespace

void addPlayerInfoService(Services& services) {
    services.method(Protocol_AMF::getFriendInfo, getPlayerInfo);
}

}  // namespace devserver
