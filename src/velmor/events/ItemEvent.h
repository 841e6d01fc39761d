#pragma once

#include <vector>

#include "core/Platform.h"
#include "platform/mvc/Notification.h"
#include "platform/value/Value.h"
#include "velmor/module/net/Protocol_AMF.h"

namespace velmor {

namespace model {
class GiftObj;
}

/// With a map from item id to count.
inline constexpr Topic<Value> INIT_ITEM_LIST{"InitItemListCommand"};
/// The reply of an egg draw: the gifts won.
inline constexpr Topic<std::vector<Ref<model::GiftObj>>> EGGS_DRAWN{Protocol_AMF::luckyegg};

}  // namespace velmor
