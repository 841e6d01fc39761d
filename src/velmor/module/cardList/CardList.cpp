/*
 * Keeps the player's cards twice, in a list by arrival and in a map by Id, and changes both
 * together. Adding or removing a card announces the change and then recomputes the bag-full flag,
 * which a watch on the player's BagSize also refreshes. The selection methods filter the list
 * through cardsThat, and most then sort the copy.
 */
#include "velmor/module/cardList/CardList.h"

#include <algorithm>

#include "velmor/events/CardEvent.h"
#include "velmor/module/cardList/CardListSortUtil.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {
namespace {

bool isSpare(const CardObj& card) {
    return card.IsLock == 0 && card.IsUse == 0;
}

// The main order puts the captain, the team and locked cards first, so reversing it leaves them
// for last.
CardObjList leastValuableFirst(CardObjList cards) {
    cards = CardListSortUtil::sort(std::move(cards));
    std::ranges::reverse(cards);
    return cards;
}

}  // namespace

void CardList::reset(Ref<RoleObj> player) {
    bagSizeWatch_.cancel();
    player_ = std::move(player);
    // The direct updateFull below sets the flag for the current count and size without waiting for
    // BagSize to change.
    bagSizeWatch_ = watch(player_->BagSize, [this] { updateFull(); });
    updateFull();
}

void CardList::removeAll() {
    cards_.clear();
    cardsById_.clear();
    bagSizeWatch_.cancel();
    player_ = nullptr;
}

void CardList::updateFull() {
    // There is no player before reset or after removeAll, and so no bag size to compare with.
    if (!player_) return;
    isFull_ = getCardCount() >= player_->BagSize;
    player_->IsBagFull = isFull_;
}

const CardObjList& CardList::addCardObj(Ref<CardObj> card) {
    // The map insert comes first because it detects a duplicate: the throw then leaves the list
    // untouched.
    if (!cardsById_.emplace(card->Id, card).second) throw DataFault("卡牌列表中已有相同的卡牌" + card->Id);
    cards_.push_back(card);
    send(CARDLIST_UPDATE_DATA, {cards_, card});
    updateFull();
    return cards_;
}

void CardList::removeCardObj(const std::string& id) {
    // The extracted node keeps the card alive after it has left the map, so it can still be erased
    // from the list and sent with the event.
    const auto entry = cardsById_.extract(id);
    if (!entry) throw DataFault("无法移除卡牌列表卡牌" + id);
    std::erase(cards_, entry.mapped());
    send(CARDLIST_UPDATE_DATA, {cards_, entry.mapped()});
    updateFull();
}

Ref<CardObj> CardList::getCardObj(const std::string& id) const {
    if (id.empty()) throw DataFault("无法取到卡牌");
    const auto found = cardsById_.find(id);
    return found == cardsById_.end() ? nullptr : found->second;
}

Ref<CardObj> CardList::findCardObj(const Value& id) const {
    return id.isNone() ? nullptr : getCardObj(id.asText());
}

CardObjList CardList::getCardListByIDs(const Value& ids) const {
    CardObjList found;
    // An absent Id adds a null, which keeps results aligned with the Ids: three Ids always give
    // three entries. An empty text Id throws in getCardObj.
    for (const Value& id : ids.items()) found.push_back(findCardObj(id));
    return found;
}

CardObjList CardList::getUpgradeCardList(const std::string& id) const {
    return leastValuableFirst(cardsThat([&](const CardObj& card) {
        return card.Position == 0 && card.IsLock == 0 && card.Id != id && card.IsUpgrade;
    }));
}

CardObjList CardList::getEvoCardList(const std::string& id) const {
    const Ref<CardObj> target = getCardObj(id);
    // Without a held card that needs a luck evolution and has an evolution target, there is no
    // fodder to look for. Fodder is matched by the target's BaseId, and the card itself is
    // excluded.
    if (!target || !target->IsNeedLuckEvo || !target->EvolutionCardConfigObj) return {};
    const int fodderId = target->EvolutionCardConfigObj->BaseId;
    return leastValuableFirst(
        cardsThat([&](const CardObj& card) { return card.Cid == fodderId && card.Id != id && isSpare(card); }));
}

CardObjList CardList::getSameCardList(int definitionId) const {
    // Unlike evolution fodder, a copy that wears equipment is left out here.
    return leastValuableFirst(cardsThat(
        [&](const CardObj& card) { return card.Cid == definitionId && isSpare(card) && !card.isHasEquip(); }));
}

CardObjList CardList::getSellCardList() const {
    return CardListSortUtil::sort2(cardsThat(isSpare));
}

CardObjList CardList::getDecpCardList() const {
    return CardListSortUtil::sort2(cardsThat([](const CardObj& card) { return isSpare(card) && card.IsDecp; }));
}

CardObjList CardList::getFormationCardList() const {
    return cardsThat([](const CardObj& card) { return card.IsFormation; });
}

FodderLists CardList::getFodderLists(const std::string& id) const {
    return {.evoCardList = getEvoCardList(id), .upgCardList = getUpgradeCardList(id)};
}

SpareCards CardList::getSpareCards() const {
    return {.decpCardList = getDecpCardList(), .sellCardList = getSellCardList()};
}

CardObjList CardList::cardsThat(const std::function<bool(const CardObj&)>& keeps) const {
    CardObjList kept;
    for (const auto& card : cards_) {
        if (keeps(*card)) kept.push_back(card);
    }
    return kept;
}

}  // namespace velmor::model
