/*
 * Declares the notification that asks for a top-up purchase, with a count that is 1 unless set.
 */
#pragma once

#include "core/Platform.h"
#include "platform/mvc/Notification.h"

namespace velmor {

namespace model {
class PayObj;
class TopUpObj;
}  // namespace model

struct TopupPurchase {
    Ref<model::PayObj> payObj;
    Ref<model::TopUpObj> topupObj;
    int count = 1;
};

inline constexpr Topic<TopupPurchase> BUY_TOPUP_ITEM{"BuyTopupItemCommand"};

}  // namespace velmor
