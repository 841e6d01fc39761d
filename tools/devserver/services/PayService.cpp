// Top-up orders. No channel reports to this server, so every order counts as paid when it is first asked about.

#include <algorithm>

#include "devserver/Services.h"
#include "devserver/role/Role.h"
#include "platform/value/Json.h"

namespace devserver {
namespace {

/// By order id: {Money, Give, State}.
Value& orders(Call& call) {
    return call.state("orders");
}

// Both methods answer with this, so the client sees the same form of order whether it has just
// placed it or collected it.
Value describe(Call& call, const std::string& orderId) {
    return Value::map({{"order", Value::map({{"OrderId", orderId}, {"State", orders(call)[orderId]["State"]}})}});
}

Value addOrder(Call& call) {
    // Text that is not JSON becomes an empty value, whose order id is empty too, and is then
    // refused below.
    const Value order = platform::json::tryParse(call.arg(0).asText()).value_or(Value());
    const std::string orderId = order["orderId"].asText();
    const Value::List& offers = call.tables()["money"].rows();
    // Both the item and the type must match a row. The amounts are copied from that row, so the
    // client cannot set them.
    const auto offer = std::ranges::find_if(
        offers, [&](const Value& row) { return row["Id"] == order["itemId"] && row["Type"] == call.arg(1); });
    require(!orderId.empty() && offer != offers.end(), kTextNotAllowed);

    // Asking again with a known id must not replace the order: that would set a collected one back
    // to `State` 0 and let it pay out twice.
    if (!orders(call).has(orderId)) {
        orders(call).set(orderId, Value::map({{"Money", (*offer)["Money"]}, {"Give", (*offer)["Give"]}, {"State", 0}}));
    }
    return describe(call, orderId);
}

Value collectOrder(Call& call) {
    const std::string orderId = call.arg(0).asText();
    require(orders(call).has(orderId), kTextNotAllowed);
    // `State` goes from 0 to 1 with the payout, so later calls only report it. An order with
    // `Money` 60 and `Give` 6 brings 66 diamonds but adds only 60 to `PayNum`, as the bonus was
    // not paid for.
    if (Value& order = orders(call).edit(orderId); order["State"] == 0) {
        Role role(call);
        role.gain(Currency::diamonds, order["Money"].asNumber() + order["Give"].asNumber());
        role.add("PayNum", order["Money"].asNumber());
        order.set("State", 1);
    }
    return describe(call, orderId);
}

}  // namespace

void addPayService(Services& services) {
    services.method(Protocol_AMF::topup, addOrder);
    services.method(Protocol_AMF::GetMoney, collectOrder);
}

}  // namespace devserver
