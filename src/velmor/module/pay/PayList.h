#pragma once

#include <map>
#include <string>

#include "velmor/module/IModule.h"
#include "velmor/module/pay/IPayer.h"
#include "velmor/module/pay/PayObj.h"

namespace velmor::model {

/// The payment methods.
class PayList : public IModule {
public:
    static constexpr std::string_view NAME = "Pay";
    using OffersByType = std::map<std::string, Rows<TopUpObj>, std::less<>>;

    void removeAll() override;

    /// Takes an entry of the build's list, with a new method of the class that it names.
    void addPayObj(const Value& entry, const Ref<IPayer>& payer);
    void addPayer(const std::string& type, const Ref<IPayer>& payer);
    Ref<IPayer> getPayer(const std::string& type) const;
    const Rows<PayObj>& getPayList() const { return entries_; }

    /// Gives each method the offers of its item type.
    void setItemList(const OffersByType& offers);
    /// At role login, one after the other.
    void setPlayerRoleObj(const Ref<RoleObj>& role);
    void initPayer();

    void requestBuy(const std::string& payerType, const Ref<TopUpObj>& offer, int count);

private:
    Dict<IPayer, std::string> payers_;
    Rows<PayObj> entries_;
};

}  // namespace velmor::model
