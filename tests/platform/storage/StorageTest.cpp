/*
 * Checks what is kept on disk and the formats it rests on: files, the key-value store, JSON and
 * MD5. The file tests work in a temporary folder and look at the content after a failure as well
 * as after a success. The store is written by one object and read by a new one, so its values must
 * really pass through the file. Its JSON form has tests of its own for order, number format and
 * refusal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Md5.h"
#include "platform/value/Json.h"
#include "support/TestDevice.h"

namespace platform {
namespace {

TEST(Files, WritesThroughMissingFoldersAndKeepsTheOldContentWhenItFails) {
    const TempFolder folder;
    const std::string path = folder / "a/b/file";
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string bytes("one\0two", 7);
    EXPECT_EQ(files::read(path), std::nullopt);
    files::write(path, bytes);
    EXPECT_EQ(files::read(path), bytes);
    EXPECT_EQ(files::read(folder / "a"), std::nullopt);

    // This makes a folder where the name ending in .part would go. The next write must then fail
    // and leave the earlier bytes in place.
    files::write(path + ".part/blocker", "");
    EXPECT_THROW(files::write(path, "new"), files::Error);
    EXPECT_EQ(files::read(path), bytes);
}

TEST(Files, CopiesOverAFileOnlyWhenAsked) {
    const TempFolder folder;
    files::write(folder / "from", "new");
    files::write(folder / "to", "old");
    EXPECT_THROW(files::copy(folder / "from", folder / "to"), files::Error);
    // Leave to overwrite does not excuse a missing source.
    EXPECT_THROW(files::copy(folder / "missing", folder / "to", true), files::Error);
    files::copy(folder / "from", folder / "to", true);
    EXPECT_EQ(files::read(folder / "to"), "new");
}

TEST(Files, TellsPathsThatLeaveTheirFolder) {
    for (const char* path : {"a", "config/card.dat", "a/../b", "..a/b.."})
        EXPECT_TRUE(files::staysInside(path)) << path;
    // Paths that name the folder itself, such as "." and "a/..", are refused as well as those that
    // climb out. Backslashes and drive letters count on any system. Dots within a longer name, as
    // in "..a/b..", are harmless.
    for (const char* path : {"", ".", "..", "/etc/x", "../x", "a/../../x", "a/..", "a/", "..\\x", "C:x"}) {
        EXPECT_FALSE(files::staysInside(path)) << path;
    }
    // The explicit length keeps the zero byte and what follows it; without it only ".." would be
    // tested.
    EXPECT_FALSE(files::staysInside(std::string_view("..\0/x", 5)));
}

TEST(KeyValueStore, KeepsTypesAcrossRunsAndReadsADamagedFileAsEmpty) {
    const TempFolder folder;
    KeyValueStore store(folder / "store");
    store.data() = Value::map({{"number", 0.2}, {"flag", true}, {"text", "7"}});
    store.flush();
    EXPECT_EQ(json::write(KeyValueStore(folder / "store").data()), R"({"number":0.2,"flag":true,"text":"7"})");

    // Empty, cut short, a list instead of a map, and bytes that are not JSON: each must give an
    // empty map rather than an exception.
    for (const char* damaged : {"", R"({"number":)", "[1]", "\xff"}) {
        files::write(folder / "store", damaged);
        EXPECT_EQ(json::write(KeyValueStore(folder / "store").data()), "{}");
    }
}

TEST(Json, KeepsOrderAndWritesCompactly) {
    // The key "z" comes twice: the later value wins but stays in the place of the first.
    EXPECT_EQ(
        json::write(json::parse(R"({ "z": [1, 2.5, null, {}], "a": "\u4e2d\n\"", "t": 1422275617000, "z": [[]] })")),
        "{\"z\":[[]],\"a\":\"中\\n\\\"\",\"t\":1422275617000}");
    // NaN turns into null, and a byte that is not UTF-8 into the replacement character, so the
    // output remains valid JSON.
    EXPECT_EQ(json::write(Value::list({1.0, 2.5, std::nan(""), nullptr, "\xff"})), "[1,2.5,null,null,\"\uFFFD\"]");
}

TEST(Json, RefusesWhatIsBrokenOrTooDeep) {
    // 1e999 is too large for a double. The brackets of the last text are balanced, so only their
    // depth can be the reason for refusal.
    for (const std::string& text : {std::string(), std::string("{\"a\":1} x"), std::string("[1e999]"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(json::parse(text), json::Error);
    }
}

TEST(Md5, GivesThePublishedDigests) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace platform
