#include "platform/mvc/Command.h"
#include "platform/value/Json.h"
#include "support/GameTest.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/module/gameTime/GameTimer.h"
#include "velmor/module/user/User.h"

namespace velmor {
namespace {

std::string applied;

// The letter is a template argument because standIn takes a type and no value, so each section
// needs a type of its own.
template <char letter>
struct Note : Command {
    void execute() { applied += letter; }
};

/// Notes a letter for each section that is applied, and M for the method's own row.
class ReplySectionsTest : public GameTest {
protected:
    ReplySectionsTest() {
        standIn<Note<'c'>>(UPDATE_CARD_DATA);
        standIn<Note<'r'>>(UPDATE_ROLE_DATA);
        standIn<Note<'i'>>(UPDATE_BACKPACK);
        standIn<Note<'q'>>(UPDATE_TASK_DATA);
        standIn<Note<'d'>>(UPDATE_DAY_DATA);
        standIn<Note<'e'>>(UPDATE_EQUIP_LIST_DATA);
        standIn<Note<'p'>>(UPDATE_BARRIER);
        // F marks a role section that was put off instead of being applied as r.
        hub<ReplyTable>().deferRoleSection = [](const Value&) { applied += 'F'; };
        hub<ReplyTable>().applyNewEmail = [](const Value&) { applied += 'n'; };
        hub<ReplyTable>().add("test.any", [](const Value&) { applied += 'M'; });
    }

    std::string receive(std::string_view data, const Value& serverTime = 1000) {
        // Leaves only the letters of this reply in the returned string.
        applied.clear();
        facade.send(WEB_REQUEST, {"test.any"});
        facade.send(WEB_RESULT,
                    Value::map({{"command", "test.any"}, {"data", json::parse(data)}, {"serverTime", serverTime}}));
        return applied;
    }
};

TEST_F(ReplySectionsTest, SectionsGoInTheirOrderAndTheRoleWaitsOutAFight) {
    // The keys stand in exactly the reverse of the expected order, so the order of the letters
    // cannot come from the reply.
    const char* all =
        R"({"newEmail":2,"pass":[1],"equipment":[1],"day":[1],"quest":[1],"item":[1],"role":[1],"card":[1]})";
    EXPECT_EQ(receive(all), "ciqdepnM") << "there is no role yet";

    const model::Rows<model::ConfigExpObj> levels;
    const model::Dict<model::RankHonourObj> ranks;
    const auto player = make<model::RoleObj>(levels, ranks);
    facade.proxy<model::User>().createUser()->roleObj = player;
    EXPECT_EQ(receive(all), "criqdepnM");
    player->IsCombating = true;
    // The deferral takes the very place of the role section, and the others are not held up by the
    // fight.
    EXPECT_EQ(receive(all), "cFiqdepnM");
}

TEST_F(ReplySectionsTest, WhatIsEmptyChangesNothing) {
    // An empty list, false, an empty map, null and "0" all count as empty, but the method's own
    // row still runs.
    EXPECT_EQ(receive(R"({"card":[],"item":false,"day":{},"pass":null,"newEmail":"0"})"), "M");
    // Without data not even that row runs, though the server time of 2000 is still taken over.
    EXPECT_EQ(receive("null", 2000), "");
    // A reply without a server time leaves the clock as it was.
    receive("null", {});
    EXPECT_EQ(facade.proxy<model::GameTimer>().serverTime(), 2000);
}

}  // namespace
}  // namespace velmor
