// A name that lacks its row compiles, and then does nothing. These tests read the names out of the sources, so that a
// new one is covered as soon as it is declared.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "devserver/Backend.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/command/net/PacketTable.h"
#include "velmor/command/net/PreCheckTable.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/library/ReleaseTable.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/mediator/hall/HallMediator.h"
#include "velmor/module/net/Protocol_AMF.h"
#include "velmor/module/net/Protocol_SOCKET.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// A file of the repository, or all the files below a folder.
std::string textOf(std::string_view place) {
    // A folder's files are joined in whatever order the file system gives and with nothing between
    // them, so callers may only pull out sets of words, never rely on position.
    const fs::path path = fs::path(VELMOR_SOURCE_DIR) / place;
    if (!fs::is_directory(path)) return files::read(path).value();
    std::string text;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) text += files::read(entry.path()).value();
    }
    return text;
}

/// The word after each `marker`.
Names wordsAfter(std::string_view marker, const std::string& text) {
    // Being a set, this gathers repeated uses of one name into a single entry.
    Names words;
    for (auto at = text.find(marker); at != text.npos; at = text.find(marker, at)) {
        // `at` is moved past the marker before the word is read, so the next search makes progress
        // even when the word is empty. At the end of the text the terminating null character stops
        // the scan.
        const auto start = at += marker.size();
        while (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_' || text[at] == '.') ++at;
        words.insert(text.substr(start, at - start));
    }
    // A marker that no longer matches the sources would leave the loops of the tests with nothing
    // to check, and they would pass; this makes that a failure.
    EXPECT_FALSE(words.empty()) << "nothing follows " << marker;
    return words;
}

/// The texts of the constants declared as `NAME{"text"}`.
Names declaredIn(std::string_view place) {
    return wordsAfter("{\"", textOf(place));
}

// Works in two steps: it gathers the constants used anywhere in `src`, then looks each one up in
// the header for its text. `Protocol_AMF::devourCard` leads to ` devourCard = "`, which yields
// `card.devour`. The leading space keeps a name from matching the tail of a longer one.
Names sentMethods() {
    const std::string table = textOf("src/velmor/module/net/Protocol_AMF.h");
    Names methods;
    for (const std::string& constant : wordsAfter("Protocol_AMF::", textOf("src"))) {
        methods.merge(wordsAfter(" " + constant + " = \"", table));
    }
    methods.erase("pk.getBoxReward");  // only its reply is bound
    return methods;
}

using WiringTest = GameTest;

// The two exceptions are compared with EXPECT_EQ, so they are pinned both ways: every other name
// must have a row, and the excepted one must have none. Giving it a row means changing this test
// too.
TEST_F(WiringTest, EveryScreenRouteAndCommandHasItsRow) {
    for (const std::string& name : declaredIn("src/velmor/events/MediatorEvent.h")) {
        EXPECT_EQ(hub<ScreenRegistry>().has(name), name != "CombatRecordListMediator") << name;
    }
    for (const std::string& name : declaredIn("src/velmor/events/EnterType.h")) {
        if (name == ENTER.name) continue;
        EXPECT_EQ(hub<RouteTable>().has(name), name != "SELECTUPGRADECARD") << name;
    }
    // The whole folder is read here, so names of other kinds turn up as well; only those ending in
    // `Command` must be registered.
    for (const std::string& name : declaredIn("src/velmor/events")) {
        EXPECT_TRUE(!name.ends_with("Command") || facade.hasCommand(name)) << name;
    }
}

struct Idle {
    void execute() {}
};

// Each pair holds the exact message expected and a call that adds a second row under a name
// already taken.
TEST_F(WiringTest, ARowCopiedUnderANameThatAFeatureUsesIsRefusedByEveryHub) {
    const std::pair<std::string, std::function<void()>> kCopies[] = {
        {R"("WebRequestCommand" is bound to a command already)", [this] { facade.registerCommand<Idle>(WEB_REQUEST); }},
        {R"(the screen registry has a row for "HallMediator" already)",
         [] { hub<ScreenRegistry>().add<HallMediator>(MediatorEvent::HallMediator); }},
        {R"(the route table has a row for "HALL" already)", [] { hub<RouteTable>().add(EnterType::HALL, [] {}); }},
        {R"(the pre-check table has a row for "card.devour" already)",
         [] { hub<PreCheckTable>().add(Protocol_AMF::devourCard, [](const Value&) { return false; }); }},
        {R"(the reply table has a row for "shop.buyCoef" already)",
         [] { hub<ReplyTable>().add(Protocol_AMF::buyCoef, [](const Value&) {}); }},
        {R"(the release table has a row for "MallMediator" already)",
         [] { hub<ReleaseTable>().add(MediatorEvent::MallMediator, {}); }},
        {R"(the packet table has a row for "40002" already)",
         [] { hub<PacketTable>().add(Protocol_SOCKET::packetRetChat, [](GByteArray&) {}); }},
    };
    for (const auto& [refusal, copy] : kCopies) {
        // Reaching the line after `copy()` means the row was accepted. Only std::logic_error is
        // caught, so an exception of another kind fails the test as well.
        try {
            copy();
            ADD_FAILURE() << "taken: " << refusal;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), refusal);
        }
    }
    // The refused call offered an empty row, so finding the atlases here shows that the refusal
    // came before anything was overwritten.
    EXPECT_EQ(hub<ReleaseTable>().row(MediatorEvent::MallMediator).atlases, (std::vector<std::string>{"bg_5", "mall"}))
        << "the first row stays";
}

TEST_F(WiringTest, EveryMethodThatIsSentIsServedAndDocumented) {
    const std::string protocol = textOf("docs/protocol.md");
    devserver::Backend backend({.assetsFolder = sampleAssetsFolder()});
    for (const std::string& method : sentMethods()) {
        // A fresh string for each method, so that none runs with a session left by the one before.
        std::string noSession;
        EXPECT_NO_THROW(backend.call(method, {}, noSession)) << method;
        // The backticks make the whole name match, so a longer method name cannot stand in for a
        // shorter one.
        EXPECT_TRUE(protocol.find("`" + method + "`") != protocol.npos) << method;
    }
}

}  // namespace
}  // namespace velmor
