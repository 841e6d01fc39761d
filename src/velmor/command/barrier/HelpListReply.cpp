/*
 * Turns a help reply into a list of helpers, each built from its entry and joined to a captain
 * card made from the reply's cardList. The reply's friend section is stored apart, in the static
 * data.
 */
#include "velmor/command/barrier/HelpListReply.h"

#include "platform/mvc/Facade.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/staticData/StaticData.h"

namespace velmor {
namespace {

Ref<model::CardObj> makeCaptain(const std::string& cardId, const Value& cards) {
    // An empty or unlisted card id gives null, and the caller then drops that helper.
    if (cardId.empty() || !cards.has(cardId)) return nullptr;
    const Value& record = cards[cardId];
    auto card = Notifier::proxy<model::Card>().createCardObj(cardId, record[0].asInt(), record);
    if (card) card->IsCaptain = 0;  // or it would count as the player's
    return card;
}

}  // namespace

HelpList readHelpList(const Value& reply) {
    HelpList list{.barrier_id = reply["barrier"].asInt()};
    for (auto [rid, entry] : reply["help"].entries()) {
        const auto captain = makeCaptain(entry["CaptainCard"].asText(), reply["cardList"]);
        if (!captain) continue;
        // Taken out before the entry reaches createFiend; the card object made above becomes the
        // Captain instead.
        entry.erase("Captain");
        const auto helper = Notifier::proxy<model::Friend>().createFiend(parseInt(rid), entry);
        helper->Captain = captain;
        list.friendList.push_back(helper);
    }
    Notifier::proxy<model::StaticData>().staticObj()->friend_ = reply["friend"];
    return list;
}

}  // namespace velmor
