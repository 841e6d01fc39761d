/*
 * Checks how roles are created and entered, and that a reply carries just the fields that changed.
 * Two added methods make this visible: one spends, and the other does nothing, so its reply shows
 * only what happened outside the call. The backend runs on a virtual clock, which lets a test pass
 * minutes or a day at once.
 */
#include <gtest/gtest.h>

#include "devserver/Backend.h"
#include "devserver/role/Role.h"
#include "support/GameTest.h"

namespace devserver {
namespace {

/// With two methods that spend, in place of a real service's.
Services withSpending() {
    Services services = allServices();
    services.method("test.spend", [](Call& call) {
        Role role(call);
        // The use is counted before the payment is tried, so a payment that fails has a counter to
        // undo.
        role.useToday(Day::treePulls, 2);
        role.pay(Currency::stamina, call.arg(0).asNumber());
        return Value();
    });
    services.method("test.idle", [](Call&) { return Value(); });
    return services;
}

class UserServiceTest : public testing::Test {
protected:
    Backend::Answer create(const char* account, const char* name, int card = 10404, int server = 1) {
        return backend.call("user.create", {account, "QN", name, card, 2, server, "22"});
    }
    Backend::Answer logIn(const char* account, const Value& rid) {
        return backend.call("user.login", {account, "QN", rid});
    }
    // Takes seconds, while the clock counts milliseconds.
    void wait(double seconds) { clock->setWall(clock->wall() + seconds * 1000); }

    // Must stay declared before backend, whose initialiser hands the clock on.
    platform::Ref<platform::VirtualClock> clock = platform::make<platform::VirtualClock>();
    Backend backend{{.assetsFolder = velmor::sampleAssetsFolder(), .clock = clock}, withSpending()};
};

TEST_F(UserServiceTest, ANewPlayerCreatesARoleThatOnlyTheyCanEnter) {
    EXPECT_EQ(backend.call("user.getServerList", {"player", "QN"}).data["roles"].size(), 0u);
    const Value rid = create("player", "Ada·Vale").data["rid"];
    EXPECT_TRUE(backend.call("user.getServerList", {"player", "QN"}).data["roles"].has(rid.asText()));
    // Another account cannot enter the new role, nor can the new player enter a role that is not
    // theirs.
    EXPECT_NE(logIn("veteran", rid).result, 0);
    EXPECT_NE(logIn("player", Role::kFirstRivalId).result, 0);

    const Value reply = logIn("player", rid).data;
    EXPECT_EQ(reply["initRole"]["Camp"].asInt(), 2);
    // At login the whole role comes as initRole, so there is no section of changes beside it.
    EXPECT_FALSE(reply["initRole"].has("Level") || reply.has("role"));
    EXPECT_EQ(reply["initDay"]["base"].size(), 25u);
}

TEST_F(UserServiceTest, RefusesUnfitRoles) {
    // One thing is unfit at a time: first the name, then the card, the server and the account.
    for (const char* name : {" ", "Veteran", "<font>", "Much too long a name"})
        EXPECT_NE(create("player", name).result, 0);
    EXPECT_NE(create("player", "Ada", 24115).result, 0);
    EXPECT_NE(create("player", "Ada", 10404, 4).result, 0) << "a full server";
    EXPECT_NE(create("veteran", "Ada").result, 0) << "a second role on one server";
}

TEST_F(UserServiceTest, RepliesCarryJustWhatChanged) {
    logIn("veteran", Role::kVeteranId);
    EXPECT_EQ(backend.call("test.spend", {500}).result, kTextNoStamina);
    // A negative price is refused too, since paying it would add stamina.
    EXPECT_EQ(backend.call("test.spend", {-1}).result, kTextNotAllowed);
    // Nothing is reported after the two refusals, so they left no change behind.
    EXPECT_EQ(backend.call("test.idle").data.size(), 0u);

    const Value reply = backend.call("test.spend", {20}).data;
    // Stamina goes from 120 to 100. The counter stands at 1 although this is the third try,
    // because the refused ones were not counted.
    EXPECT_TRUE(reply["role"] == Value::map({{"Stamina", 100}}));
    EXPECT_TRUE(reply["day"]["base"] == Value::map({{"7", 1}}));

    // A change made between calls arrives with the next reply. The text "5" becomes a number here,
    // while a name stays text.
    backend.control("role", {"Gold", "5"});
    EXPECT_TRUE(backend.call("test.idle").data["role"] == Value::map({{"Gold", 5}}));
    backend.control("role", {"Name", "Robin"});
    EXPECT_TRUE(backend.call("test.idle").data["role"] == Value::map({{"Name", "Robin"}}));
}

TEST_F(UserServiceTest, TimeRestoresStaminaAndANewDayClearsTheCounters) {
    logIn("veteran", Role::kVeteranId);
    backend.call("test.spend", {10});
    backend.call("test.spend", {10});
    // The third use is refused even at no cost, as the limit is two a day.
    EXPECT_EQ(backend.call("test.spend", {0}).result, kTextNoMoreToday);
    wait(250);
    // Two payments of 10 left 100, and 250 seconds bring back 2.
    EXPECT_EQ(backend.call("test.idle").data["role"]["Stamina"].asInt(), 102);

    wait(13 * 3600);
    const Value reply = backend.call("test.idle").data;
    // At that pace 13 hours would restore over 300, so 120 is where it stops. The hours also cross
    // into a new day, which raises the login streak to 2.
    EXPECT_TRUE(reply["role"] == Value::map({{"Stamina", 120}, {"ContinuationLogin", 2}}));
    // The cleared counter is sent as 0, not left out, so that the client learns of it.
    EXPECT_TRUE(reply["day"]["base"] == Value::map({{"7", 0}}));
}

}  // namespace
}  // namespace devserver
