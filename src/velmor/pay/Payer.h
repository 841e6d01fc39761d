/*
 * Holds what the payment methods share: their type, the role that pays and the offers. A request
 * for the item list is answered from the stored offers through an event, without asking a server,
 * so the offers have to be set beforehand.
 */
#pragma once

#include "platform/mvc/Notifier.h"
#include "velmor/module/pay/IPayer.h"

namespace velmor {

/// The base of the payment methods.
class Payer : public model::IPayer, protected Notifier {
public:
    const std::string& type() const override { return type_; }
    void setType(std::string type) override { type_ = std::move(type); }
    void setRoleObj(Ref<model::RoleObj> role) override { roleObj_ = std::move(role); }
    void setItemList(model::Rows<model::TopUpObj> offers) override { itemList_ = std::move(offers); }
    void requestItemList() override { dispatch(EVENT_RESULT_ITEMLIST, itemList_); }

protected:
    /// Null before the first role login.
    const Ref<model::RoleObj>& roleObj() const { return roleObj_; }

private:
    std::string type_;
    Ref<model::RoleObj> roleObj_;
    model::Rows<model::TopUpObj> itemList_;
};

}  // namespace velmor
