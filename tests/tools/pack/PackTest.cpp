/*
 * Checks the asset packer from small expressions up to whole builds. The expression and keyframe
 * tests call their functions directly; the others write sources into a temporary content folder,
 * build, and read the results from the assets folder. The folder and its cache last for a whole
 * test, so a second pack call sees the earlier sources and results, and its return value tells how
 * many files had to be written again. Faults in sources are expected as a SourceError that names
 * file and line.
 */
#include "pack/Pack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pack/Expression.h"
#include "pack/Files.h"
#include "pack/Keyframes.h"
#include "pack/Source.h"
#include "platform/display/Bitmap.h"
#include "support/TestDevice.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Files = std::map<std::string, std::string>;

// The caller gives the colour c, while w and h are filled in from the size being drawn. The
// closing line break lets a test append further declarations.
constexpr const char* kBlock = "shape block c:\n  <rect width=\"{w}\" height=\"{h}\" fill=\"{c}\"/>\n";

class PackTest : public testing::Test {
protected:
    /// Adds the sources and packs; gives the number of files written.
    size_t pack(const Files& sources) {
        // Files from earlier calls stay unless they are overwritten, so pack({}) builds the same
        // sources again.
        for (const auto& [path, text] : sources) writeFile(root_ / "content" / path, text);
        return build({root_ / "content", root_ / "assets", root_ / "cache"});
    }

    // A lost file gives a readable text instead of an exception, so it can be compared like any
    // content.
    std::string asset(const std::string& path) const { return readFile(root_ / "assets" / path).value_or("(missing)"); }

    TempFolder folder_;
    // Initialised from folder_, which therefore has to be declared first.
    const fs::path root_ = folder_ / "pack";
};

TEST(PackExpression, ComputesAndLeavesPlaceholdersAlone) {
    Scope scope;
    scope.set("i", 7);
    scope.set("red", "#ff0000");
    // Worked values: 1 + 6 - 0.5 is 6.5; -7 % 4 keeps the sign and gives -3; pick wraps, 7 modulo
    // 3 being 1, the second choice. Half red and half blue is 800080, and fade puts its alpha of
    // 80 in front. Braces that hold no expression stay, though {i} inside them is still replaced.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * 3 - 4 / 8}", "6.5"},
        {"{10 - 3 - 2}|{-i % 4}|{1e9 * 20}", "5|-3|20000000000"},
        {"{i >= 7 && !(i == 8) ? 'yes' : 'no'}", "yes"},
        {"{pick(i, 'a', 'b', 'c') + pad(i, 3)}", "b007"},
        {"{fade(mix(red, #00f, .5), .5)}", "#80008080"},
        {R"({X} {} {"n":{i}})", R"({X} {} {"n":7})"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(interpolate(source, scope), expected) << source;
    for (const char* broken : {"{j}", "{1 +}", "{1 2}", "{1 / 0}", "{pow(2)}", "{nope(1)}", "{i", "{'a}"}) {
        EXPECT_THROW(interpolate(broken, scope), Fault) << broken;
    }
}

TEST(PackKeyframes, AreEvenlySpacedAndMoveEveryNumber) {
    // Three values make two equal stretches, so .25 is halfway through the first: 5. At 1 the last
    // value must come out, with no stretch after it to read.
    EXPECT_EQ(keyframeValue("0>10>0", .25), "5");
    EXPECT_EQ(keyframeValue("0>10>4", 1), "4");
    EXPECT_EQ(keyframeValue("10x20%>30x40%", .5), "20x30%");
    // The first frame lacks a second number, so the 20 holds throughout while 10 to 50 gives 30.
    EXPECT_EQ(keyframeValue("10>50,20", .5), "30,20");
}

TEST_F(PackTest, MergesTablesAndTextsOfSeveralFeatures) {
    // Columns are matched by name, not by position. The gift table refers to items of both other
    // files; in Drops every second field is an item, so the 99s between them need not exist.
    pack({{"a/item.table", "Price, BaseId\n9, 30\n"},
          {"b/item.table",
           "# goods\nBaseId, Name:text=0, Price=5, Data, ~Sign\n"
           "1, 100 \"Tea, hot\", Data=`{\"a\":1,\"b\":2}`, Sign=T # a drink\n"
           "for i in 1..3: if {i != 2}: {i * 10 + 1}, 101,\n  {i * index}\n"},
          {"b/gift.table", "BaseId, Prize:reward, Drops:item[|2]\n1, 1|30|5, 11|99|31|99\n"},
          {"c/texts.txt", "101 Take {X} # more\n7 \" wide \"\n"}});

    // The skipped i = 2 still counts for index, so i = 3 has index 2 and a price of 6. Row 30 gets
    // the default name 0 and an empty Data. Commas inside a value are replaced by a wide one, as a
    // plain comma would split the row, and the column marked with ~ is not written.
    EXPECT_EQ(asset("config/item.dat"), "1,100,5,{\"a\":1，\"b\":2}\r\n11,101,0,\r\n31,101,6,\r\n30,0,9,");
    // Texts are ordered by number, and the one written inside the item table joins them. Quotes
    // keep outer blanks, and a "#" in a texts file is part of the text.
    EXPECT_EQ(asset("config/language.dat"), "7, wide \r\n100,Tea\u201a hot\r\n101,Take {X} # more");
    EXPECT_THAT(asset("../columns.json"), HasSubstr(R"("item": ["BaseId", "Name", "Price", "Data"])"));
    EXPECT_THAT(asset("md5.json"), HasSubstr(R"("config/item.dat":")"));
}

TEST_F(PackTest, ABadSourceNamesItsFileAndLine) {
    const std::pair<Files, std::vector<const char*>> cases[] = {
        {{{"a/card.table", "BaseId, Skill:skill\n1, 0\n2, 7\n"}}, {"a/card.table:3", "no skill 7"}},
        {{{"a/card.table", "BaseId, Name:text\n\n1, 55\n"}}, {"a/card.table:3", "no text 55"}},
        {{{"a/card.table", "BaseId, Prize:reward\n1, 0|1|1\n2, 0|3|1\n"}}, {"a/card.table:3", "0|3|1"}},
        {{{"a/x.table", "BaseId\n1\n"}, {"b/x.table", "BaseId\n2\n1\n"}}, {"b/x.table:3", "a/x.table:2"}},
        {{{"a/x.table", "BaseId\n1, 2\n"}}, {"a/x.table:2", "more fields"}},
        {{{"a/texts.txt", "5 One\n"}, {"b/texts.txt", "4 x\n5 Two\n"}}, {"b/texts.txt:2", "a/texts.txt:1"}},
        {{{"a/x.art", "atlas x\np 8x8: nothing\n"}}, {"a/x.art:2", "nothing"}},
        {{{"a/x.art", "atlas x\np 8x8: glyph ⭐ rotat=3\n"}}, {"a/x.art:2", "rotat"}},
        {{{"a/x.art", "atlas x\np 8x8:\np 9x9:\n"}}, {"a/x.art:3", "a/x.art:2"}},
        {{{"a/x.art", "stack s: s\natlas x\np 8x8: s\n"}}, {"a/x.art:3", "contains itself"}},
        {{{"a/x.art", "shape s: <g>\natlas x\np 8x8: s\n"}}, {"a/x.art:3", "cannot be drawn"}},
        {{{"a/x.art", "pictures ../out\np 8x8:\n"}}, {"a/x.art:2", "inside the assets folder"}},
        {{{"a/x.sounds", "beep: bell H4\n"}}, {"a/x.sounds:1", "not a note"}},
    };
    for (const auto& [sources, parts] : cases) {
        // pack does not delete sources, so the faulty files of the previous case would otherwise
        // still be there.
        fs::remove_all(root_ / "content");
        for (const char* part : parts) {
            EXPECT_THAT([&] { pack(sources); }, testing::ThrowsMessage<SourceError>(HasSubstr(part)));
        }
    }
}

TEST_F(PackTest, DrawsFramesWhereTheDescriptorSays) {
    // Both files add to the same atlas. The ## becomes the two-digit frame number, and alpha runs
    // from 1 in the first frame to 0 in the second.
    pack({{"a/x.art", kBlock + std::string("atlas image/x\nstep_## 4x6 frames=2: block #f00 alpha=1>0\n")},
          {"b/y.art", "atlas image/x\nwide 20x8: block #00f | block\n  #0f0 box=50%,0,50%,100%\n"}});

    EXPECT_THAT(asset("image/x.xml"), HasSubstr(R"(name="wide" x="0" y="0" width="20" height="8")"));
    // The frames start two pixels below the 8 high picture, at y 10. The second one starts two
    // pixels after the first, which is 4 wide, at x 6.
    EXPECT_THAT(asset("image/x.xml"), HasSubstr(R"(name="step_01" x="0" y="10" width="4" height="6")"));
    EXPECT_THAT(asset("image/x.xml"), HasSubstr(R"(name="step_02" x="6" y="10")"));
    const std::string file = asset("image/x.atf");
    const auto picture = platform::Bitmap::decode(std::vector<std::uint8_t>(file.begin(), file.end()));
    // The green layer's box begins at half of the 20 pixel width, so x 9 is still blue and x 10 is
    // green.
    EXPECT_EQ(picture.pixel(9, 4), platform::Rgba::ofArgb(0xFF0000FFu));
    EXPECT_EQ(picture.pixel(10, 4), platform::Rgba::ofArgb(0xFF00FF00u));
    EXPECT_EQ(picture.pixel(4, 12), platform::Rgba::ofArgb(0xFFFF0000u)) << "a region's edge is repeated beside it";
    // Inside the second frame, whose alpha has reached 0.
    EXPECT_EQ(picture.pixel(7, 12), platform::Rgba::ofArgb(0u));
}

TEST_F(PackTest, RebuildsOnlyWhatChangedOrWasLost) {
    pack({{"a/colours.art", kBlock + std::string("colour sky #00f\n")},
          {"a/x.art", "pictures p\none 4x4: block sky\ntwo 4x4: block #fff\n"},
          {"a/x.sounds", "beep: bell C5\n"}});
    // FF FB begins an MPEG layer III frame, so the sound starts without a tag in front.
    EXPECT_TRUE(asset("sound/beep.mp3").starts_with("\xFF\xFB"));
    EXPECT_EQ(pack({}), 0u);

    const std::string before = asset("p/one.png");
    // The colour is declared in another file than the picture that uses it. The white picture does
    // not depend on it, hence one file and not two.
    EXPECT_EQ(pack({{"a/colours.art", kBlock + std::string("colour sky #0ff\n")}}), 1u);
    EXPECT_NE(asset("p/one.png"), before);

    // No source has changed here, so the builder has to notice that the result itself is gone.
    fs::remove(root_ / "assets/p/two.png");
    EXPECT_EQ(pack({}), 1u);

    // An emptied source no longer declares the sound, so both the old file and its checksum entry
    // must go.
    pack({{"a/x.sounds", ""}});
    EXPECT_EQ(asset("sound/beep.mp3"), "(missing)");
    EXPECT_THAT(asset("md5.json"), testing::Not(HasSubstr("beep")));
}

}  // namespace
}  // namespace pack
