/*
 * Checks how a remoting call turns a gateway's HTTP reply into one outcome: a result, a fault or a
 * failure. A local server passes each request to the function in answer, which a test sets before
 * it makes a call. The helper call sends one request, drives server and loop until the transfer is
 * over, and returns what the callback heard. The first test feeds hand-written replies through it,
 * and the second has two calls under way at once.
 */
#include "platform/net/RemotingConnection.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "devserver/HttpServer.h"
#include "platform/loop/Loop.h"
#include "platform/net/Amf.h"
#include "platform/net/Network.h"
#include "platform/value/Json.h"
#include "support/Bytes.h"

namespace platform {
namespace {

using Kind = RemotingConnection::Outcome::Kind;

/// A gateway that answers every call with the reply of the test.
class RemotingConnectionTest : public testing::Test {
protected:
    // Runs after all members are built, as the address needs the port of the running server.
    RemotingConnectionTest() { connection.connect(url); }

    // Returns a list rather than one outcome, so that a test can tell a missing or doubled
    // callback from a single one.
    std::vector<RemotingConnection::Outcome> call(std::string_view method, Value::List arguments) {
        std::vector<RemotingConnection::Outcome> outcomes;
        // The callback refers to the local list, so the transfer has to be finished before this
        // method returns.
        connection.call(method, std::move(arguments),
                        loop.owned([&](const RemotingConnection::Outcome& outcome) { outcomes.push_back(outcome); }));
        EXPECT_TRUE(outcomes.empty()) << "never inside the call";
        finishTransfers();
        return outcomes;
    }

    // The server answers only while it is polled, and outcomes reach their callbacks in the step
    // that follows.
    void finishTransfers() {
        while (network::transfersInFlight() > 0) server.poll();
        loop.step();
    }

    Loop loop;
    // Empty until a test sets it, and calling an empty std::function throws. The server looks it
    // up anew for each request, so it can be exchanged between calls.
    std::function<devserver::HttpReply(const devserver::HttpRequest&)> answer;
    devserver::HttpServer server{0, loop.clock(), [this](const auto& request) { return answer(request); }};
    const std::string url = fmt::format("http://127.0.0.1:{}/amf.php", server.port());
    RemotingConnection connection;
};

TEST_F(RemotingConnectionTest, ReadsWhatAnyGatewayMayAnswer) {
    // A reply counts only if its target carries the number of the call: messages for "/1" are
    // taken, and the one for "/2/onResult" is a Failure. A message with another ending, such as
    // onDebugEvents, is passed over. An onStatus message is a Fault and keeps its body, so that
    // the caller can read the code.
    struct Case {
        const char* name;
        int status;
        std::string reply;
        Kind kind;
        // The outcome's value as JSON; "null" for a Failure, which has no body to hand on.
        const char* value;
    };
    const Case cases[] = {
        {"an AMF0 body after a header, of unknown lengths", 200,
         bytesOf("00 00 00 01 00 12 'AppendToGatewayUrl' 00 FF FF FF FF 02 00 06 '?sid=7'"
                 "00 01 00 0B '/1/onResult' 00 04 'null' FF FF FF FF"
                 "03 00 06 'result' 00 00 00 00 00 00 00 00 00 00 00 09"),
         Kind::Result, R"({"result":0})"},
        {"an AMF3 body after the gateway's own message", 200,
         bytesOf("00 03 00 00 00 02 00 10 '/1/onDebugEvents' 00 04 'null' 00 00 00 01 05"
                 "00 0B '/1/onResult' 00 04 'null' 00 00 00 0C 11 0A 0B 01 0D 'result' 04 07 01"),
         Kind::Result, R"({"result":7})"},
        {"a fault", 200,
         bytesOf("00 00 00 00 00 01 00 0B '/1/onStatus' 00 04 'null' FF FF FF FF"
                 "03 00 04 'code' 02 00 11 'Server.Processing' 00 00 09"),
         Kind::Fault, R"({"code":"Server.Processing"})"},
        {"the answer to another call", 200,
         bytesOf("00 03 00 00 00 01 00 0B '/2/onResult' 00 04 'null' 00 00 00 01 05"), Kind::Failure, "null"},
        {"a cut answer", 200, bytesOf("00 03 00 00 00 01 00 0B '/1/onResult' 00 04 'null' 00 00 00 0C 11 0A"),
         Kind::Failure, "null"},
        {"a page of the web server", 502, "<html><body>Bad gateway</body></html>", Kind::Failure, "null"},
    };
    for (const Case& tried : cases) {
        // Refers to the case of this round, which is fine as the call ends before the next round
        // replaces the function.
        answer = [&](const devserver::HttpRequest&) {
            return devserver::HttpReply{.status = tried.status, .body = tried.reply};
        };
        connection = {};  // so that every call is the first, "/1"
        // The new connection has no address yet, so it must be connected again.
        connection.connect(url);
        const auto outcomes = call("card.sell", {7});
        ASSERT_EQ(outcomes.size(), 1U) << tried.name;
        EXPECT_EQ(outcomes[0].kind, tried.kind) << tried.name;
        EXPECT_EQ(json::write(outcomes[0].value), tried.value) << tried.name;
    }
}

TEST_F(RemotingConnectionTest, CallsTravelSideBySideAndEachHearsItsOwnAnswer) {
    std::vector<std::string> heard;
    // Echoes the method and arguments to the response name that came with the request. If two
    // answers were swapped or merged, the texts heard would show it.
    answer = [&](const devserver::HttpRequest& request) {
        const amf::Message called = amf::decodeEnvelope(request.body).messages.at(0);
        const amf::Envelope reply{.messages = {{called.response + std::string(amf::kOnResult), "null",
                                                Value::map({{"method", called.target}, {"args", called.body}})}}};
        return devserver::HttpReply{.body = amf::encodeEnvelope(reply)};
    };
    for (const char* method : {"a.first", "a.second"}) {
        connection.call(method, {method}, loop.owned([&heard](const RemotingConnection::Outcome& outcome) {
            heard.push_back(json::write(outcome.value));
        }));
    }
    // Both requests are under way before the server is polled for the first time, so the second
    // call does not wait for the first.
    EXPECT_EQ(network::transfersInFlight(), 2U);
    finishTransfers();
    std::ranges::sort(heard);  // in the order in which they happen to end
    EXPECT_EQ(heard, (std::vector<std::string>{R"({"method":"a.first","args":["a.first"]})",
                                               R"({"method":"a.second","args":["a.second"]})"}));
}

}  // namespace
}  // namespace platform
