/*
 * Hands the purchase to the pay model with the payer type taken from `payObj`, which must be set.
 */
#include "velmor/command/pay/BuyTopupItemCommand.h"

#include "velmor/module/pay/PayList.h"

namespace velmor {

void BuyTopupItemCommand::execute(const TopupPurchase& purchase) {
    proxy<model::PayList>().requestBuy(purchase.payObj->payerType, purchase.topupObj, purchase.count);
}

}  // namespace velmor
