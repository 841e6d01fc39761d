#pragma once

#include <deque>
#include <map>
#include <string>

#include "velmor/pay/Payer.h"

namespace platform {
struct ChannelAnswer;
}

namespace velmor {

/// Charges through the channel, files each placed order with the game server, and polls until the server has been
/// paid. The diamonds themselves arrive in a reply's role section.
class Pay_QN : public Payer {
public:
    /// Takes the payment callback URL. Only the first call counts.
    void reset(const Value::List& payerArg) override;
    /// Stops following the open orders.
    void removeAll() override;
    void requestBuy(const Ref<model::TopUpObj>& offer, int count) override;

private:
    struct Order {
        Ref<model::TopUpObj> offer;
        Subscription timer;
        int unpaidAnswers = 0;
    };
    /// The arguments of a "pay.add".
    using Filing = Value::List;

    void onChannelAnswer(const ChannelAnswer& answer);
    void onPayAnswer(const ChannelAnswer& answer);
    void placeOrder(const std::string& orderId, const Ref<model::TopUpObj>& offer);
    void fileNextOrder();
    void onFiled(const Value& order);
    void poll(const std::string& orderId);
    void onPolled(const Value& order);

    bool isSetUp_ = false;
    std::string callbackUrl_;
    std::deque<Ref<model::TopUpObj>> requested_;  // awaiting the channel's answer, oldest first
    std::deque<Filing> unfiled_;                  // awaiting the end of the "pay.add" before them
    std::map<std::string, Order> orders_;
};

}  // namespace velmor
