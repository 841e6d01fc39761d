#pragma once

#include "core/Platform.h"
#include "platform/event/Event.h"
#include "platform/mvc/Notification.h"

namespace velmor {

namespace model {
class GiftObj;
class MallObj;
}  // namespace model

enum class MallType { diamond, gift, card };

/// What the player has agreed to buy: a gift pack, or else an entry of the mall.
struct Purchase {
    MallType type = MallType::diamond;
    Ref<model::MallObj> mallObj;
    Ref<model::GiftObj> giftObj;
};

/// Checks the purchase, and asks the server for it or tells the player what is lacking.
inline constexpr Topic<Purchase> BUY_ITEM{"BuyItemCommand"};
/// Turns the mall to a page. Nothing sends it yet, and the mall has no pages to turn to.
inline constexpr Topic<int> GO_MALL_PAGE{"GO_MALL_PAGE"};
/// Any view may bubble this; the shell controller turns it into `BUY_ITEM`.
inline constexpr EventType<Purchase> VIEW_BUY_ITEM{"buyItem"};

}  // namespace velmor
