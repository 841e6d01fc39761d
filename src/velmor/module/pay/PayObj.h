#pragma once

#include <string>

#include "platform/value/Value.h"
#include "velmor/module/ConfigTable.h"

namespace velmor::model {

class IPayer;
class TopUpObj;

/// One entry of the build's payment method list.
class PayObj {
public:
    int name = 0;          ///< The text on its tab.
    std::string itemType;  ///< The `Type` of the offers that it sells.
    Ref<IPayer> payer;
    std::string payerType;
    Rows<TopUpObj> itemList;
    Value::List payerArg;
};

}  // namespace velmor::model
