#include <fmt/format.h>

#include "core/Manager.h"
#include "core/text/Characters.h"
#include "platform/loop/Diagnostics.h"
#include "platform/value/Json.h"
#include "service/IService.h"
#include "support/OnlineTest.h"
#include "support/TestDevice.h"
#include "velmor/command/net/PreCheckTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/events/NotificationEvent.h"
#include "velmor/module/net/AMF_Module.h"

namespace velmor {
namespace {

constexpr std::string_view kEcho = "test.echo";
constexpr std::string_view kOther = "test.other";
/// Less than a call's time-out.
constexpr double kPatience = model::AMF_Module::kTimeout / 2;

// Since the reply is the argument itself, a test chooses the reply's data by choosing what it
// sends.
devserver::Services echoServices() {
    devserver::Services services;
    for (const auto method : {kEcho, kOther, Protocol_AMF::flashError}) {
        services.method(method, [](devserver::Call& call) { return call.arg(0); });
    }
    return services;
}

/// Writes down what the rest of the game sees of a call, in order.
class Witness : public Mediator {
public:
    // Listens to alerts, to the busy popup's two notes and to the topic named after the echo
    // method, on which a handled reply is announced. The other test method has no listener here,
    // so its replies never add "announced".
    Witness() : Mediator("Witness") {
        addEvent(ALERT_SHOW_VIEW, [this](const AlertRequest& alert) {
            note(fmt::format("{}({})", alert.kind.name, alert.text));
            // Kept rather than run, so that a test decides when the alert goes away.
            onLeave = alert.onLeave;
        });
        noteAs(NET_LOADING_SHOW_VIEW, "+busy");
        noteAs(NET_LOADING_REMOVE_VIEW, "-busy");
        noteAs(Topic<>{kEcho}, "announced");
    }

    template <class Body>
    void noteAs(Topic<Body> topic, const char* word) {
        addEvent(topic, [this, word] { note(word); });
    }
    void note(const std::string& word) { seen_ += (seen_.empty() ? "" : " ") + word; }
    // Reading empties the record, so each check covers only what happened since the one before.
    std::string take() { return std::exchange(seen_, {}); }

    Callback<> onLeave;  ///< Of the last alert.

private:
    std::string seen_;
};

class WebRequestTest : public OnlineTest {
protected:
    WebRequestTest() : OnlineTest(echoServices()) {
        facade.registerMediator(witness);
        // Three texts keyed by result code. A refusal whose code is listed shows its text in an
        // alert, and 2018 is the text shown for a lost connection.
        facade.send(INIT_LANGUAGE, {.language = "2018,offline\r\n2035,banned\r\n2015,poor"});
    }

    // Sends one call whose every ending is noted: "reply" or "null" from the callback, and a
    // reason from onNoReply. A lost call gives both, "null" first and "failed" last, while a
    // refused one gives only the reason.
    void request(std::string_view method = kEcho, const Value& data = 7, bool isLoading = true,
                 Callback<> onRetry = {}) {
        // Indexed by the numeric value of NoReply, so the words must stay in the order of its
        // enumerators.
        static constexpr const char* kReasons[] = {"blocked", "dropped", "refused", "failed"};
        facade.send(WEB_REQUEST,
                    {.protocol = method,
                     .data = {data},
                     .callback = loop.owned([this](const Reply* reply) { witness->note(reply ? "reply" : "null"); }),
                     .isLoading = isLoading,
                     .onNoReply = loop.owned([this](NoReply why) { witness->note(kReasons[static_cast<int>(why)]); }),
                     .onRetry = onRetry});
    }

    bool isIdle() { return !facade.proxy<model::AMF_Module>().hasPendingCalls(); }
    /// By default within a call's own time-out, which would end it in another way.
    bool runUntilIdle(double patience = kPatience) {
        return runUntil([this] { return isIdle(); }, patience);
    }

    Ref<Witness> witness = make<Witness>();
};

TEST_F(WebRequestTest, EveryEndingFreesTheMethodAndTheBusyPopup) {
    const char* const failure = "+busy null WARNING_TIPS(offline) -busy failed";
    const std::pair<const char*, const char*> endings[] = {
        {"delay * 7900", "+busy announced reply -busy"},
        {"refuse * 2015", "+busy WARNING_TIPS(poor) -busy refused"},
        {"refuse * 2035", "+busy EXIT(banned) -busy refused"},
        {"refuse * -1", "+busy -busy refused"},
        {"fault *", failure},
        {"fail *", failure},
        {"garble *", failure},
        {"truncate *", failure},
        {"drop *", failure},
        {"delay * 8100", failure},
    };
    for (const auto& [line, seen] : endings) {
        server.control(line);
        request();
        // Longer than the longest delay, so that a late answer has also arrived before the record
        // is read.
        run(8200);
        EXPECT_EQ(witness->take(), seen) << line;
        EXPECT_TRUE(isIdle()) << line;
    }
}

// A call that its caller asks again once the alert goes would otherwise wait for ever on a silent failure or an empty
// success: it ends as a lost connection does, and is asked again when that alert goes.
TEST_F(WebRequestTest, ACallThatIsAskedAgainEndsAsLostWhereItsReplyWouldLeaveItWaiting) {
    const char* const lost = "+busy null WARNING_TIPS(offline) -busy failed";
    const struct {
        const char* fault;
        const char* reply;  ///< Given in place of the server's, when there is one.
        const char* seen;
        int askedAgain;
    } cases[] = {
        {"refuse * -1", nullptr, lost, 1},
        {"drop *", R"({"command":"test.echo","result":0})", lost, 1},
        {"refuse * 2015", nullptr, "+busy WARNING_TIPS(poor) -busy refused", 1},
        {"delay * 10", nullptr, "+busy announced reply -busy", 0},
    };
    for (const auto& [fault, reply, seen, askedAgain] : cases) {
        server.control(fault);
        // The count runs on over all the cases, so each case compares it with its own starting
        // value.
        const std::size_t callsBefore = server.callCount();
        int asked = 0;
        request(kEcho, 7, true, loop.owned([&asked] { ++asked; }));
        // A reply handed in before the call has gone out would not test a call under way, so the
        // server must have seen it first.
        ASSERT_TRUE(runUntil([&] { return server.callCount() > callsBefore; }, kPatience)) << fault << ": not served";
        if (reply) facade.send(WEB_RESULT, json::parse(reply));
        EXPECT_TRUE(runUntilIdle()) << fault << ": still under way";
        EXPECT_EQ(witness->take(), seen) << fault;
        // The callback is taken out before it runs, so it cannot be run again in the next case.
        // After a plain success there is no alert and nothing to run, hence a count of 0.
        if (witness->onLeave) std::exchange(witness->onLeave, {})();
        EXPECT_EQ(asked, askedAgain) << fault;
    }
}

// A callback that gives its call up and asks the method anew leaves the new call pending, with its busy popup counted,
// however the first call ended; one that asks anew without giving it up is dropped, as the call is still pending.
TEST_F(WebRequestTest, ACallAskedAnewInTheCallbackOfTheOneItGaveUpStaysPending) {
    const struct {
        const char* fault;
        bool givesUp;
        const char* seen;
    } cases[] = {
        {"delay * 10", true, "+busy announced +busy -busy announced reply -busy"},
        {"fail *", true, "+busy +busy WARNING_TIPS(offline) -busy announced reply -busy"},
        {"delay * 8100", true, "+busy +busy WARNING_TIPS(offline) -busy announced reply -busy"},
        {"delay * 10", false, "+busy announced -busy dropped"},
    };
    for (const auto& [fault, givesUp, seen] : cases) {
        server.control(fault);
        const auto askAnew = loop.owned([this, givesUp = givesUp](const Reply*) {
            // Giving up comes first because the method is still pending while its callback runs;
            // without it the new request is dropped, as the last case shows.
            if (givesUp) facade.proxy<model::AMF_Module>().abandon(kEcho);
            request();
        });
        // This first call has no onNoReply and its callback notes nothing, so "reply" and
        // "dropped" in the record come from the second call.
        facade.send(WEB_REQUEST, {.protocol = kEcho, .data = {7}, .callback = askAnew, .isLoading = true});
        // The first call may run into its time-out, and the second is asked after it.
        EXPECT_TRUE(runUntilIdle(2 * model::AMF_Module::kTimeout)) << fault << ": still under way";
        run();  // for a dropped call, whose caller hears of it in the next frame
        EXPECT_EQ(witness->take(), seen) << fault << (givesUp ? "" : " without giving up");
    }
}

TEST_F(WebRequestTest, ASecondCallOfAPendingMethodIsDroppedButOthersRunBesideIt) {
    server.control("delay test.echo 1000");
    request();
    request();
    request(kOther, 1, false);
    // Only one popup is counted: the second echo call is dropped and the other method was asked
    // with isLoading off.
    EXPECT_EQ(witness->take(), "+busy");
    run();
    EXPECT_EQ(witness->take(), "reply dropped");
    run(1000);
    EXPECT_EQ(witness->take(), "announced reply -busy");
    // The dropped call never reached the server.
    EXPECT_EQ(server.callCount(), 2U);
}

// When one call fails in transport, the other pending call ends with it, under a single alert. The
// run goes on past the 500 of the delayed answer, which must add nothing to a call that has
// already ended.
TEST_F(WebRequestTest, ATransportFailureEndsEveryCallAndCountsEachDown) {
    server.control("delay test.other 500");
    server.control("fail test.echo");
    request(kOther);
    request();
    run(1000);
    EXPECT_EQ(witness->take(), "+busy +busy null null WARNING_TIPS(offline) -busy -busy failed failed");
}

TEST_F(WebRequestTest, BeforeTheTextsAreLoadedAFailureEndsTheCallsWithoutAnAlert) {
    // Without a language table there is no text for an alert, and the calls must still end in the
    // same order as with one.
    Manager::char_().setLanguage(nullptr);
    server.control("fail *");
    request();
    run();
    EXPECT_EQ(witness->take(), "+busy null -busy failed");
    request();
    run();
    EXPECT_EQ(server.callCount(), 2U) << "the method is not left pending";
}

TEST_F(WebRequestTest, AnErrorInTheHandlingReachesTheLogAndBlocksNothing) {
    loop.listen(loop, UNCAUGHT_ERROR, [this](const UncaughtError& error) { witness->note(error.message); });
    // The row throws before the reply is announced, so neither "announced" nor "reply" is noted.
    // The call ends as failed, and the error's own message reaches the listener.
    hub<ReplyTable>().add(kEcho, [](const Value&) { throw std::runtime_error("broken"); });
    request();
    run();
    EXPECT_EQ(witness->take(), "+busy broken -busy failed");
    EXPECT_TRUE(isIdle());

    // A result that names no command cannot be matched to a call, so the error goes to whoever
    // sent the note.
    EXPECT_THROW(facade.send(WEB_RESULT, json::parse(R"({"result":0})")), std::runtime_error);
    // Code 2015 has a text, but with no call pending the refusal must not raise an alert.
    facade.send(WEB_RESULT, json::parse(R"({"command":"test.echo","result":2015})"));
    EXPECT_EQ(witness->take(), "") << "nobody waits for that reply";
}

TEST_F(WebRequestTest, PreChecksAndDesktopRunsKeepCallsFromTheServer) {
    // A pre-check that returns true holds the call back: 6 > 5 is blocked, while 5 > 5 is false
    // and lets the second call through.
    hub<PreCheckTable>().add(kEcho, [](const Value& arguments) { return arguments[0].asInt() > 5; });
    const TestDevice desktop(true);
    request(kEcho, 6);
    request(Protocol_AMF::flashError);
    run();
    EXPECT_EQ(witness->take(), "-busy blocked dropped");
    request(kEcho, 5);
    run();
    EXPECT_EQ(served(), "test.echo=0");
}

TEST_F(WebRequestTest, ARowsTypedResultReachesListenersAndTheCallback) {
    constexpr Topic<int> kDoubled{kOther};
    // The row turns 4 into 8. For -1 it yields no value, so neither the listeners nor the callback
    // hear of that reply, and false must not get through either.
    hub<ReplyTable>().reshape(
        kDoubled, [](const Value& data) { return data.asInt() > 0 ? std::optional(data.asInt() * 2) : std::nullopt; });
    const auto& announced = record(kDoubled);
    std::vector<int> calledBack;
    for (const Value& data : {Value(4), Value(-1), Value(false)}) {
        facade.send(WEB_REQUEST,
                    {kOther, {data}, onReply(kDoubled, loop.owned([&](int n) { calledBack.push_back(n); }))});
        run();
    }
    EXPECT_EQ(announced, std::vector{8});
    EXPECT_EQ(calledBack, std::vector{8});
}

TEST_F(WebRequestTest, TheLogHoldsNoArgumentsOrReplyFields) {
    std::string log;
    loop.listen(Manager::require(ManagerType::amf), ServiceEvent::LOG, [&](const std::string& line) { log += line; });
    // The server echoes the argument, so the one search below covers both the request and the
    // reply.
    request(kEcho, "s3cret");
    run();
    EXPECT_NE(log.find(kEcho), std::string::npos);
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace velmor
