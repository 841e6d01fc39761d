/*
 * Keeps the payment methods in two views: the entries, in the order they were added and with their
 * arguments and offers, and a map from type to payer. Offers and start arguments travel through
 * the entries, while the role, the clean-up and a purchase go through the map.
 */
#include "velmor/module/pay/PayList.h"

namespace velmor::model {

void PayList::removeAll() {
    for (const auto& [type, payer] : payers_) payer->removeAll();
}

void PayList::addPayObj(const Value& entry, const Ref<IPayer>& payer) {
    if (entry.isNone()) return;
    const auto payObj = make<PayObj>();
    payObj->name = entry["name"].asInt();
    payObj->itemType = entry["itemType"].asText();
    payObj->payerType = entry["payerType"].asText();
    payObj->payerArg = entry["payerArg"].items();
    payObj->payer = payer;
    entries_.push_back(payObj);
    addPayer(payObj->payerType, payer);
}

// The payer must not be null. Adding a type again replaces its payer in the map.
void PayList::addPayer(const std::string& type, const Ref<IPayer>& payer) {
    payers_[type] = payer;
    payer->setType(type);
}

Ref<IPayer> PayList::getPayer(const std::string& type) const {
    return lookUp(payers_, type);
}

void PayList::setItemList(const OffersByType& offers) {
    for (const auto& entry : entries_) {
        const auto found = offers.find(entry->itemType);
        // A type without offers gets an empty list, so nothing from an earlier call lingers.
        entry->itemList = found == offers.end() ? Rows<TopUpObj>() : found->second;
        entry->payer->setItemList(entry->itemList);
    }
}

void PayList::setPlayerRoleObj(const Ref<RoleObj>& role) {
    for (const auto& [type, payer] : payers_) payer->setRoleObj(role);
}

void PayList::initPayer() {
    for (const auto& entry : entries_) entry->payer->reset(entry->payerArg);
}

void PayList::requestBuy(const std::string& payerType, const Ref<TopUpObj>& offer, int count) {
    if (const auto payer = getPayer(payerType)) payer->requestBuy(offer, count);
}

}  // namespace velmor::model
