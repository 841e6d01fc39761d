/*
 * Plays a top-up from the buy request through the payment channel's answer to polling the server
 * until the order counts as paid. The fixture scripts both ends: place() speaks for the channel,
 * and two substitute services answer pay.add and pay.getMoney. Time moves only through play(), so
 * call counts show how often the client polled. The last test leaves the client out and checks the
 * development server's own bookkeeping.
 */
#include "core/text/Langage.h"
#include "platform/value/Json.h"
#include "velmor/events/PayEvent.h"
#include "velmor/login/LoginRoadTest.h"
#include "velmor/module/pay/PayList.h"
#include "velmor/module/role/Role.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor {
namespace {

class Pay : public LoginRoadTest {
protected:
    Pay() : LoginRoadTest(servicesOf(this)) {
        loadTables();
        payers.setPlayerRoleObj(facade.proxy<model::Role>().createRoleObj(7, Value::map()));
        payers.initPayer();
        // The exact call and alert counts in the tests also prove that this repeat doubles no
        // listener or timer.
        payers.initPayer();  // as at a second role login
    }

    const Ref<model::TopUpObj>& offer(int index) { return payers.getPayList().at(0)->itemList.at(index); }
    void request(int index) { facade.send(BUY_TOPUP_ITEM, {payers.getPayList().at(0), offer(index)}); }
    void place(const char* orderId) { channel.answer(ChannelAnswer::kPay, 0, Value::map({{"orderId", orderId}})); }

    model::PayList& payers = facade.proxy<model::PayList>();
    // Counted down by the getMoney service; at 1000 no test that keeps the default ever reaches
    // payment.
    int pollsUntilPaid = 1000;

private:
    // Static because it runs before the base class and the members exist. The services keep only
    // the pointer and read pollsUntilPaid later, once a call arrives.
    static devserver::Services servicesOf(Pay* test) {
        const auto order = [](const Value& id, bool isPaid) {
            return Value::map({{"order", Value::map({{"OrderId", id}, {"State", isPaid ? "1" : "0"}})}});
        };
        devserver::Services services;
        services.method(Protocol_AMF::topup, [=](devserver::Call& call) {
            return order(json::parse(call.arg(0).asText())["orderId"], false);
        });
        // With 2, the first answer lowers the counter to 1 and says unpaid, the second reaches 0
        // and says paid. The lambdas capture by copy because order is a local of this function.
        services.method(Protocol_AMF::GetMoney,
                        [=](devserver::Call& call) { return order(call.arg(0), --test->pollsUntilPaid == 0); });
        return services;
    }
};

TEST_F(Pay, AnOrderIsPolledThroughFailuresUntilItIsPaid) {
    pollsUntilPaid = 2;
    server.control("refuse pay.getMoney -1");
    request(0);
    place("A");
    play(14'000);
    EXPECT_TRUE(alerts.empty());
    play(20'000);
    // One refused call, which leaves the counter alone, then one unpaid and one paid answer. The
    // count also shows that polling stops after payment.
    EXPECT_EQ(calls("pay.getMoney"), Value::List(3, Value::list({"A", "QN|1"})));
    EXPECT_EQ(alerts.size(), 1u);
    expectAlert(AlertEvent::WARNING_TIPS, tr(3309));
}

TEST_F(Pay, PollingEndsSilentlyAfterThirteenAnswersOrAtLogout) {
    request(0);
    place("A");
    play(80'000);
    EXPECT_EQ(calls("pay.getMoney").size(), 13u);

    request(0);
    place("B");
    play(6000);
    payers.removeAll();
    play(11'000);
    // Thirteen for A and one for B. The 17 seconds played since would also expose A still polling.
    EXPECT_EQ(calls("pay.getMoney").size(), 14u);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Pay, OverlappingPurchasesAreEachFiledUnderTheirOwnOffer) {
    // Four requests are open before the first answer, and answers are matched in order of asking:
    // offers 0 and 2 end unpaid, 1 becomes A and 3 becomes B.
    for (const int index : {0, 1, 2, 3}) request(index);
    channel.answer(ChannelAnswer::kPay, ChannelAnswer::kPaymentLeft);
    place("A");
    channel.answer(ChannelAnswer::kPay, ChannelAnswer::kFailed);
    place("B");
    play(1000);

    const auto filing = [&](const char* id, int index) {
        return Value::list({fmt::format(R"({{"orderId":"{}","itemId":"{}"}})", id, offer(index)->Id), "QN|1"});
    };
    EXPECT_EQ(calls("pay.add"), (Value::List{filing("A", 1), filing("B", 3)}));
    EXPECT_EQ(alerts.size(), 1u);
    expectAlert(AlertEvent::WARNING_TIPS, tr(3552));
}

TEST(PayService, PaysAnOrderOnceAndRefusesUnknownOffers) {
    devserver::Backend server({.assetsFolder = sampleAssetsFolder()});
    const Value role = server.call("user.login", {"veteran", "QN", 1001}).data["initRole"];
    const Value offer = devserver::Tables(sampleAssetsFolder())["money"].rows().back();
    const auto add = [&](const Value& itemId) {
        return server.call("pay.add", {json::write(Value::map({{"orderId", "A"}, {"itemId", itemId}})), "QN|1"});
    };
    EXPECT_GT(add("no such offer").result, 0);
    EXPECT_EQ(add(offer["Id"]).data["order"]["State"], 0);

    const Value paid = server.call("pay.getMoney", {"A", "QN|1"}).data;
    EXPECT_EQ(paid["role"]["Money"], role["Money"].asInt() + offer["Money"].asInt() + offer["Give"].asInt());
    // Adding a paid order again reports it as paid instead of opening it anew, and the next
    // getMoney returns no role, so nothing is credited twice.
    EXPECT_EQ(add(offer["Id"]).data["order"]["State"], 1);
    EXPECT_FALSE(server.call("pay.getMoney", {"A", "QN|1"}).data.has("role"));
}

}  // namespace
}  // namespace velmor
