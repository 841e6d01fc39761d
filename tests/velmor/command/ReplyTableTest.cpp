/*
 * Asks every method in a table, hands the game a successful reply that names an unknown id, and
 * checks how the call ends. The replies go in as WEB_RESULT notes and no loop step follows, so the
 * handling must be complete when send returns. One game and one set of recorders serve all the
 * rows, so what a row leaves behind can show in a later one.
 */
#include "velmor/command/net/ReplyTable.h"

#include "platform/loop/Diagnostics.h"
#include "platform/value/Json.h"
#include "support/BelongingsTest.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/net/AMF_Module.h"

namespace velmor {
namespace {

using ReplyTableTest = BelongingsTest;

// A reply may name a gift, quest, card, buff, piece or level that this client does not know. Its row then leaves that
// record out, and the reply still ends: the caller hears of it and the method can be called again.
TEST_F(ReplyTableTest, ARowSkipsWhatTheClientDoesNotKnowAndTheReplyEnds) {
    const std::pair<std::string_view, const char*> replies[] = {
        {Protocol_AMF::getLoginGift, R"({"giftId":999999})"},
        {Protocol_AMF::getDayGift, R"({"giftId":999999})"},
        {Protocol_AMF::timingAward, R"({"giftId":999999})"},
        {Protocol_AMF::invitationCode, R"({"giftId":999999})"},
        {Protocol_AMF::activityCollect, R"({"giftId":999999})"},
        {Protocol_AMF::luckyegg, R"({"ids":[999999]})"},
        {Protocol_AMF::taskFinish, R"({"quest":{"del":999999}})"},
        {Protocol_AMF::transformation, R"({"cardId":"999"})"},
        {Protocol_AMF::evolution, R"({"evolution":1,"cardId":"999"})"},
        {Protocol_AMF::casting, R"({"cardId":"999"})"},
        {Protocol_AMF::devourCard, R"({"cardId":"999"})"},
        {Protocol_AMF::getCardBuff, R"({"cardBuff":999999})"},
        {Protocol_AMF::getCaptainBuff, R"({"captainBuff":999999})"},
        {Protocol_AMF::devourEquipment, R"({"equipmentId":"999"})"},
        {Protocol_AMF::sweep, R"({"barrierId":999999,"tower":0,"item":{"999999":3},"card":{"add":{"999":[999999]}}})"},
    };
    std::vector<std::string> errors;
    // A row that throws could still look answered, so errors reported to the loop are collected
    // and compared as well.
    loop.listen(loop, UNCAUGHT_ERROR, [&](const UncaughtError& error) { errors.push_back(error.message); });
    // These three lists are not cleared between rows: a stray alert, stamina update or route fails
    // its own row and the rows after it.
    const auto& alerts = record(ALERT_SHOW_VIEW);
    const auto& stamina = record(ROLE_UPDATE_STAMINA);
    const auto& routes = record(ENTER);
    auto& calls = facade.proxy<model::AMF_Module>();

    for (const auto& [method, data] : replies) {
        bool answered = false;
        // The pointer is turned into a bool, so a call that ends with a null reply counts as not
        // answered.
        calls.request({.protocol = method, .callback = loop.owned([&](const Reply* reply) { answered = reply; })});
        facade.send(WEB_RESULT, Value::map({{"command", method}, {"result", 0}, {"data", json::parse(data)}}));

        EXPECT_TRUE(answered) << method;
        EXPECT_FALSE(calls.isRrequesting(method)) << method;
        EXPECT_EQ(errors, std::vector<std::string>()) << method;
        EXPECT_EQ(alerts.size() + stamina.size() + routes.size(), 0U) << method;
        // Emptied so that an error is put down to its own row alone.
        errors.clear();
    }
}

}  // namespace
}  // namespace velmor
