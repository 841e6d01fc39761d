/*
 * Takes a purchase from the channel's payment window to the game server's confirmation. An offer
 * waits for the channel's answer, becomes an order under the id in that answer, is filed with the
 * server, and is then polled until it is paid or given up. Offers and filings wait in queues,
 * while open orders are kept by id so that late or repeated replies can be recognised.
 */
#include "velmor/pay/Pay_QN.h"

#include "core/text/Langage.h"
#include "platform/channel/Channel.h"
#include "platform/value/Json.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/AMF_Module.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor {
namespace {

constexpr int kTextPaid = 3309;
constexpr int kTextOrderFailed = 3552;

constexpr double kPollMilliseconds = 5000;
// At one poll every 5 seconds, 13 unpaid answers take a little over a minute.
constexpr int kMostUnpaidAnswers = 13;
constexpr double kFilingWaitMilliseconds = 50;

void warn(std::string text) {
    showAlert({AlertEvent::WARNING_TIPS, std::move(text)});
}

void tellOfCurrencyTopup(int code) {
    if (code == ChannelAnswer::kWindowClosed) warn("平台币充值已完成");
    if (code == ChannelAnswer::kNotInitialised) warn("尚未初始化");
    if (code == ChannelAnswer::kNotSignedIn) warn("尚未登录");
}

}  // namespace

void Pay_QN::reset(const Value::List& payerArg) {
    // The guard also keeps the listener single; a second one would take two offers off the queue
    // for one answer.
    if (std::exchange(isSetUp_, true)) return;
    callbackUrl_ = payerArg.at(0).asText();
    listen(Channel::current(), CHANNEL_CALLBACK, &Pay_QN::onChannelAnswer);
}

void Pay_QN::removeAll() {
    // Polling looks its order up with a call that throws when it is missing, so the timers stop
    // before the orders go.
    for (auto& [id, order] : orders_) order.timer.cancel();
    orders_.clear();
}

void Pay_QN::requestBuy(const Ref<model::TopUpObj>& offer, int) {
    const Ref<model::RoleObj>& role = roleObj();
    if (!role) return;
    // Queued before the channel is called, so that even an immediate answer finds its offer.
    requested_.push_back(offer);
    Channel::current().pay({.allowsRepeat = true,
                            .price = offer->Price,
                            .roleId = std::to_string(role->Rid),
                            .roleName = role->Name,
                            .roleLevel = std::to_string(role->Level),
                            .reference = std::to_string(role->Rid),
                            .callbackUrl = callbackUrl_});
}

void Pay_QN::onChannelAnswer(const ChannelAnswer& answer) {
    if (answer.type == ChannelAnswer::kPay) onPayAnswer(answer);
    if (answer.type == ChannelAnswer::kCurrencyTopup) tellOfCurrencyTopup(answer.code);
}

// Answers are matched to offers by order alone, so each payment answer takes one offer off the
// queue, whatever its code. An answer with nothing waiting is ignored.
void Pay_QN::onPayAnswer(const ChannelAnswer& answer) {
    if (requested_.empty()) return;
    const Ref<model::TopUpObj> offer = requested_.front();
    requested_.pop_front();
    if (answer.code == ChannelAnswer::kSuccess) placeOrder(answer.data["orderId"].asText(), offer);
    if (answer.code == ChannelAnswer::kFailed) warn(tr(kTextOrderFailed));
}

void Pay_QN::placeOrder(const std::string& orderId, const Ref<model::TopUpObj>& offer) {
    orders_[orderId].offer = offer;
    unfiled_.push_back({json::write(Value::map({{"orderId", orderId}, {"itemId", offer->Id}})), offer->Type});
    // Only the first entry starts the filing. With more in the queue, a filing step is already
    // under way or scheduled and will reach this one.
    if (unfiled_.size() == 1) fileNextOrder();
}

/// A second call of a pending method would be dropped, and with it an order that the player pays for.
void Pay_QN::fileNextOrder() {
    if (!proxy<model::AMF_Module>().isRrequesting(Protocol_AMF::topup)) {
        send(WEB_REQUEST, {.protocol = Protocol_AMF::topup,
                           .data = unfiled_.front(),
                           .callback = onReply(owned([this](const Value& data) { onFiled(data["order"]); }))});
        unfiled_.pop_front();
    }
    // Looks again after 50 milliseconds while orders wait, whether the front one was just sent or
    // is still held up by a pending call.
    if (!unfiled_.empty()) after(kFilingWaitMilliseconds, &Pay_QN::fileNextOrder);
}

void Pay_QN::onFiled(const Value& order) {
    const auto open = orders_.find(order["OrderId"].asText());
    // Polling starts only for a known order in state 0, and an active timer shows that it has
    // already begun.
    if (open == orders_.end() || order["State"].asInt() != 0 || open->second.timer.isActive()) return;
    open->second.timer = every(kPollMilliseconds, [this, orderId = open->first] { poll(orderId); });
}

void Pay_QN::poll(const std::string& orderId) {
    send(WEB_REQUEST, {.protocol = Protocol_AMF::GetMoney,
                       .data = {orderId, orders_.at(orderId).offer->Type},
                       .callback = onReply(owned([this](const Value& data) { onPolled(data["order"]); }))});
}

// A reply may arrive after its order was closed, and is then ignored. Otherwise a paid state
// closes the order with a message, and the thirteenth unpaid answer closes it silently.
void Pay_QN::onPolled(const Value& order) {
    const auto open = orders_.find(order["OrderId"].asText());
    if (open == orders_.end()) return;
    const bool isPaid = order["State"].asInt() != 0;
    if (!isPaid && ++open->second.unpaidAnswers < kMostUnpaidAnswers) return;
    open->second.timer.cancel();
    orders_.erase(open);
    if (isPaid) warn(tr(kTextPaid));
}

}  // namespace velmor
