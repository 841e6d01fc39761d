/*
 * Runs HTTP transfers against a small server living in the same thread, so no outside network is
 * needed. A test starts a transfer, polls the server until nothing is in flight, and then steps
 * the loop, which hands the results to the callbacks. The fixture records requests on one side and
 * responses on the other. The last test builds its own loop on a clock that can be woken, to check
 * when within a frame an answer is heard.
 */
#include "platform/net/Http.h"

#include <gtest/gtest.h>

#include <optional>

#include "devserver/HttpServer.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Loop.h"
#include "platform/net/Network.h"
#include "support/WakeableClock.h"

namespace platform::http {
namespace {

class HttpTest : public testing::Test {
protected:
    // Gives a callback that belongs to the loop and files the response in responses, where tests
    // count how often it was called.
    Done keep() {
        return loop.owned([this](const Response& response) { responses.push_back(response); });
    }

    // Client and server share this thread, so waiting without polling the server would not end.
    // The step afterwards delivers what has arrived.
    void finishTransfers() {
        while (network::transfersInFlight() > 0) server.poll();
        loop.step();
    }

    Loop loop;
    devserver::HttpReply reply;
    std::vector<devserver::HttpRequest> requests;
    std::vector<Response> responses;
    // Must stand after loop, whose clock it takes, and before url, which asks it for the port.
    // Port 0 lets the system pick a free one. The reply is copied at each request, so a test may
    // change it between transfers.
    devserver::HttpServer server{0, loop.clock(), [this](const auto& request) {
                                     requests.push_back(request);
                                     return reply;
                                 }};
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/file";
};

TEST_F(HttpTest, DownloadsWithProgressAndReturnsCookies) {
    reply = {.body = std::string(300000, '\0'), .setCookie = "id=7"};
    Progress last;
    get(url, keep(), loop.owned([&](const Progress& progress) { last = progress; }));
    finishTransfers();
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_TRUE(responses[0].ok());
    EXPECT_EQ(responses[0].body, reply.body);
    EXPECT_EQ(last.bytesLoaded, 300000);
    EXPECT_EQ(last.bytesTotal, 300000);

    postForm(url, {{"a b", "1&2"}, {"c", "卡"}}, keep());
    finishTransfers();
    // Space and ampersand inside names and values are escaped, while the separators stay bare; 卡
    // goes out as its three UTF-8 bytes.
    EXPECT_EQ(requests.at(1).body, "a%20b=1%262&c=%E5%8D%A1");
    // The cookie was set by the answer to the first request and comes back with the second.
    EXPECT_EQ(requests.at(1).cookies, "id=7");
}

TEST_F(HttpTest, ReportsFailuresInALaterFrame) {
    reply.status = 404;
    for (const std::string& bad :
         {url, std::string("http://127.0.0.1:9/"), std::string("file:///etc/passwd"), std::string()}) {
        responses.clear();
        get(bad, keep());
        // Even an address that cannot be fetched at all must not call back from inside get, or
        // callers would be re-entered.
        EXPECT_TRUE(responses.empty());
        finishTransfers();
        ASSERT_EQ(responses.size(), 1U) << bad;
        EXPECT_FALSE(responses[0].ok()) << bad;
        EXPECT_EQ(responses[0].body, "");
    }
}

TEST_F(HttpTest, ATransferEndsWithItsOwnerOrWhenCancelled) {
    // Held in an optional so that the owner can be destroyed in the middle of the test.
    std::optional<Owner> owner(std::in_place);
    get(url, owner->owned([] { ADD_FAILURE(); }));
    get(url, keep()).cancel();
    owner.reset();
    EXPECT_EQ(network::transfersInFlight(), 0U);
    // Gives a callback that wrongly survived the chance to run and be noticed.
    loop.step();
    EXPECT_TRUE(responses.empty());
}

TEST(HttpWaiting, AnAnswerBetweenFramesIsHeardAtOnceUnlessNobodyWantsIt) {
    const auto clock = make<WakeableClock>();
    Loop loop(clock, 1);
    devserver::HttpServer server{0, *clock, [](const auto&) { return devserver::HttpReply{}; }};
    // The test only steps the loop, so the server has to be served from within the clock's wait.
    clock->meanwhile = [&] {
        while (network::transfersInFlight() > 0) server.poll();
    };
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/file";
    std::vector<double> heard;

    get(url, loop.owned([&] { heard.push_back(loop.now()); }));
    loop.step();
    EXPECT_EQ(heard, std::vector{WakeableClock::kWokenAfter});
    loop.step();  // the next frame comes when it would have
    // The early wake neither shifts nor adds a frame: two steps still end at exactly two frame
    // lengths.
    EXPECT_DOUBLE_EQ(loop.now(), 2 * Loop::kFrameMilliseconds);

    std::optional<Owner> owner(std::in_place);
    get(url, owner->owned([] { ADD_FAILURE(); }));
    owner.reset();
    loop.step();
    // The owner is gone, so the wait runs its full length and the third frame falls on time.
    EXPECT_DOUBLE_EQ(loop.now(), 3 * Loop::kFrameMilliseconds);

    // With nothing in flight the loop sleeps as on any clock.
    const int waits = clock->waits;
    loop.advance(100);
    EXPECT_EQ(clock->waits, waits);
}

}  // namespace
}  // namespace platform::http
