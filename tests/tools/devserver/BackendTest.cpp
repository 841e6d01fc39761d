/*
 * Checks what the backend keeps and what it gives out. Direct calls show that a failed call leaves
 * the role's state as it was and that the rest outlasts a restart, and further checks cover table
 * lookup and downloads. The gateway tests send the same small services over real connections,
 * where a client is known by its session and may hang up before its reply comes.
 */
#include "devserver/Backend.h"

#include <gtest/gtest.h>

#include "platform/net/Network.h"
#include "support/OnlineTest.h"
#include "support/TestDevice.h"
#include "velmor/events/NetEvent.h"
#include "velmor/module/net/AMF_Module.h"

namespace devserver {
namespace {

namespace files = platform::files;

Services purseServices() {
    Services services;
    services.method("login", [](Call& call) { return call.signIn(call.arg(0).asInt(), "account", 1); });
    // Gold is changed before either check, so a failure leaves something to undo. With 10 in the
    // purse, -11 makes -1 and is refused with 2015, while 500 makes 510 and throws.
    services.method("earn", [](Call& call) {
        Value& gold = call.state("gold");
        gold = gold.asInt() + call.arg(0).asInt();
        require(gold.asInt() >= 0, 2015);
        if (gold.asInt() > 100) throw std::runtime_error("broken");
        return Value::map({{"gold", gold}, {"before", call.stateBefore("gold")}});
    });
    return services;
}

TEST(Backend, KeepsWhatSucceedsAndUndoesWhatDoesNot) {
    const TempFolder folder;
    const Options options{.stateFile = folder / "state.json"};
    {
        // The scope closes the first backend before a second one opens the same state file.
        Backend backend(options, purseServices());
        EXPECT_EQ(backend.call("earn", {1}).result, kTextSessionLost);
        backend.call("login", {7});
        backend.call("earn", {10});
        EXPECT_EQ(backend.call("earn", {-11}).result, 2015);
        EXPECT_THROW(backend.call("earn", {500}), std::runtime_error);
        backend.call("login", {8});
        backend.call("earn", {3});
    }
    Backend restarted(options, purseServices());
    restarted.call("login", {7});
    const Value data = restarted.call("earn", {1}).data;
    // Role 7 still has the 10 of its one successful call: neither failure left a trace, and the 3
    // earned by role 8 went to a purse of its own.
    EXPECT_EQ(data["before"].asInt(), 10);
    EXPECT_EQ(data["gold"].asInt(), 11);

    // A state file that is cut short must stop the backend from starting, not pass for an empty
    // one.
    files::write(options.stateFile, "{\"roles\":");
    EXPECT_THROW(Backend(options, {}), std::runtime_error);
}

TEST(Backend, ReadsTablesByColumnAndServesOnlyTheAssetsFolder) {
    const TempFolder folder;
    // The file lies beside the assets folder, so it both names the columns and serves below as a
    // file that downloads must not reach, by a relative or an absolute path.
    files::write(folder / "columns.json", R"({"config":["BaseId","Value"]})");
    files::write(folder / "assets/config/config.dat", "Size,30\r\nCode,007");
    const Tables tables(folder / "assets");
    EXPECT_TRUE(tables.setting("Size").isNumber());
    // As a number, 007 would lose its zeros, so it has to stay text.
    EXPECT_EQ(tables.setting("Code").asText(), "007");
    EXPECT_THROW(tables.setting("Other"), std::runtime_error);

    Backend backend({.assetsFolder = folder / "assets"}, {});
    EXPECT_TRUE(backend.download("config/config.dat"));
    EXPECT_FALSE(backend.download("../columns.json"));
    EXPECT_FALSE(backend.download(folder / "columns.json"));
}

class GatewayTest : public velmor::OnlineTest {
protected:
    GatewayTest() : OnlineTest(purseServices()) {}

    void request(std::string_view method, int argument) {
        facade.send(velmor::WEB_REQUEST, {method, {argument}});
        run();
    }
};

TEST_F(GatewayTest, KnowsTheRoleByItsCookie) {
    request("login", 7);
    std::string anotherClient;
    // Role 8 logs in under a separate session key, so the next earn over the gateway must still go
    // to role 7.
    server.backend().call("login", {8}, anotherClient);
    request("earn", 5);
    EXPECT_EQ(server.backend().state().roles.at(7).at("gold").asInt(), 5);

    request("unknown", 0);
    EXPECT_EQ(served(), "login=0 earn=0 unknown=-1");
    EXPECT_EQ(server.takeErrors().size(), 1U);
}

// A client that has hung up on a reply held back is not waited for, however soon the server looks, nor taken for the
// one that waits for the next call.
TEST_F(GatewayTest, ASettleWaitsForTheNextCallOnceTheClientHasHungUpOnAHeldReply) {
    for (int round = 1; round <= 3; ++round) {
        server.control("drop earn");
        request("earn", 1);
        facade.proxy<velmor::model::AMF_Module>().abandon("earn");
        facade.send(velmor::WEB_REQUEST, {"login", {7}});
        server.settle();
        // The dropped earn counts as well as the login, so the rounds end at 2, 4 and 6 calls.
        EXPECT_EQ(server.callCount(), 2U * round) << round;
        EXPECT_EQ(platform::network::transfersInFlight(), 0U) << round;
    }
}

}  // namespace
}  // namespace devserver
