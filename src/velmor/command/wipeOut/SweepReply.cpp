/*
 * Turns a sweep reply into a reward of experience, gold and one award list, cards before items.
 * The reply gives ids, which are looked up in the card list and backpack, so both must already
 * hold its changes.
 */
#include "velmor/command/wipeOut/SweepReply.h"

#include <algorithm>

#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/backpack/Backpack.h"
#include "velmor/module/barrier/Barrier.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/cardList/CardList.h"
#include "velmor/module/item/ItemObj.h"

namespace velmor {
namespace {

using model::CountItem;

void addCards(const Value& added, std::vector<CountItem>& awards) {
    for (const auto& [id, record] : added.entries()) {
        const auto card = Notifier::proxy<model::CardList>().getCardObj(id);
        if (!card) continue;
        // Cards that share a ConfigObj are counted together: two of them give one entry with num
        // 2.
        const auto known = std::ranges::find(awards, card->ConfigObj, &CountItem::card);
        if (known == awards.end()) {
            awards.push_back({.card = card->ConfigObj, .num = 1});
        } else {
            ++known->num;
        }
    }
}

void addItems(const Value& totals, std::vector<CountItem>& awards) {
    for (const auto& [id, total] : totals.entries()) {
        if (const auto stack = Notifier::proxy<model::Backpack>().getItemObj(parseInt(id))) {
            // The reply's total is not used; the gain is the stack's own difference. Num 8 and
            // PreviouNum 5 give 3, while 5 and 8 give -3, which is raised to 0 and still listed.
            awards.push_back({.item = stack->ConfigObj, .num = std::max(toInt(stack->Num - stack->PreviouNum), 0)});
        }
    }
}

}  // namespace

model::SweepReward readSweep(const Value& reply) {
    model::SweepReward reward{.exp = reply["awardExp"].asNumber(), .gold = reply["awardGold"].asNumber()};
    addCards(reply["card"]["add"], reward.awardList);
    addItems(reply["item"], reward.awardList);

    const auto level = Notifier::proxy<model::Barrier>().getLevelObj(reply["barrierId"].asInt());
    // A tower sweep or an unknown level sends nothing.
    if (reply["tower"].asInt() == 0 && level) Notifier::send(ROLE_UPDATE_STAMINA, -level->Stamina);
    return reward;
}

}  // namespace velmor
