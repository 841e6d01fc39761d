#pragma once

#include <string>

#include "platform/value/Value.h"
#include "velmor/module/ConfigTable.h"

namespace velmor::model {

class RoleObj;
class TopUpObj;

/// One way of paying real money for a top-up offer.
class IPayer : public EventDispatcher {
public:
    static constexpr EventType<Rows<TopUpObj>> EVENT_RESULT_ITEMLIST{"resultItemList"};

    /// At every role login, with the build's arguments.
    virtual void reset(const Value::List& payerArg) = 0;
    /// At logout.
    virtual void removeAll() = 0;

    virtual const std::string& type() const = 0;
    virtual void setType(std::string type) = 0;
    virtual void setRoleObj(Ref<RoleObj> role) = 0;
    virtual void setItemList(Rows<TopUpObj> offers) = 0;

    /// Answers with `EVENT_RESULT_ITEMLIST`.
    virtual void requestItemList() = 0;
    virtual void requestBuy(const Ref<TopUpObj>& offer, int count) = 0;
    /// For a store that wants each purchase acknowledged.
    virtual void finishBuy(const std::string& /*orderId*/, const std::string& /*receipt*/) {}
};

}  // namespace velmor::model
