#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/card/CardObj.h"

namespace velmor {
struct FodderLists;
struct SpareCards;
}  // namespace velmor

namespace velmor::model {

class RoleObj;

/// The cards that the player owns.
class CardList : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "CardList";

    /// From now on `isFull`, and the player's `IsBagFull`, follow the number of cards and the player's `BagSize`.
    void reset(Ref<RoleObj> player);
    void removeAll() override;

    /// Throws for an Id that is already held.
    const CardObjList& addCardObj(Ref<CardObj> card);
    /// Throws for an Id that is not held.
    void removeCardObj(const std::string& id);

    /// Live, in the order of arrival.
    const CardObjList& getCardList() const { return cards_; }
    int getCardCount() const { return static_cast<int>(cards_.size()); }
    bool isFull() const { return isFull_; }
    /// Null for an Id that is not held; the empty Id throws.
    Ref<CardObj> getCardObj(const std::string& id) const;
    /// For an Id as a reply or a request holds it: null also when it is absent.
    Ref<CardObj> findCardObj(const Value& id) const;
    /// The card of each Id in order, null where none has it.
    CardObjList getCardListByIDs(const Value& ids) const;

    /// What that card may devour, what it may consume in a luck evolution, and the spare copies of one definition;
    /// each with the least valuable first.
    CardObjList getUpgradeCardList(const std::string& id) const;
    CardObjList getEvoCardList(const std::string& id) const;
    CardObjList getSameCardList(int definitionId) const;
    CardObjList getSellCardList() const;
    CardObjList getDecpCardList() const;
    CardObjList getFormationCardList() const;

    /// What the growth screen and the answers of its methods hand on: that card's luck-evolution and devour lists.
    FodderLists getFodderLists(const std::string& id) const;
    /// What the sell and decompose popup and the answers of its methods hand on: both lists as they are now.
    SpareCards getSpareCards() const;

private:
    void updateFull();
    CardObjList cardsThat(const std::function<bool(const CardObj&)>& keeps) const;

    CardObjList cards_;
    std::unordered_map<std::string, Ref<CardObj>> cardsById_;
    Ref<RoleObj> player_;
    Subscription bagSizeWatch_;
    bool isFull_ = false;
};

}  // namespace velmor::model
