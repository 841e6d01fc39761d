/*
 * Checks how markup becomes coloured letters and how text that must not be read as markup is kept
 * literal. Most comparisons go through plainText, which drops colours; the colour test compares
 * the letters themselves. UTF-8 conversion is tested here too.
 */
#include "platform/text/Markup.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

TEST(Markup, ShowsTheTextOfGoodUnknownAndBrokenMarkup) {
    // Whatever does not form a tag or a known entity stays visible. In "a<b<br/>c" a new "<" comes
    // before any ">", so "<b" is text and the break after it still works.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br/>b<BR>c<br />d", "a\nb\nc\nd"},
        {"<p>one</p><b>two</b>", "one\ntwo"},
        {"1 < 2 > 0, <3, <>, </>", "1 < 2 > 0, <3, <>, </>"},
        {"cut <font color=", "cut <font color="},
        {"a<b<br/>c", "a<b\nc"},
        {"</font></font>x<font>y", "xy"},
        {"&lt;br/&gt; &#20013;&#x6587; R&D &bogus; &#0; &", "<br/> 中文 R&D &bogus; &#0; &"},
        {"a\r\nb\rc", "a\nb\nc"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(plainText(readMarkup(markup)), shown) << markup;
}

TEST(Markup, ColoursNestAndAFontWithoutAValidColourInherits) {
    // A letter without a number has no colour of its own. "pink" is not understood, so d takes the
    // red of the font around it.
    const Letters expected = {{U'a'}, {U'b', 0xFF0000}, {U'c', 0x00FF00}, {U'd', 0xFF0000}, {U'e'}};
    EXPECT_EQ(readMarkup("a<font color='#FF0000'>b<FONT size=3 COLOR=0x00ff00>c</font>"
                         "<font color=\"pink\">d</font></font>e"),
              expected);
}

TEST(Markup, APlayersWordsAreShownAsWritten) {
    const std::string words = "<font color='#FF0000'>&amp;<br/>";
    EXPECT_EQ(plainText(readLiteral(words)), words);
    // Escaping and then reading must lead to the same letters as reading literally.
    EXPECT_EQ(readMarkup(escapeMarkup(words)), readLiteral(words));
}

TEST(Utf8, KeepsValidTextAndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    EXPECT_EQ(encodeUtf8(U"aé中😀"), "aé中😀");
    // The emoji lies outside the basic plane and counts as two units, the other three characters
    // as one each.
    EXPECT_EQ(utf16Length("aé中😀"), 5u);
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
    // The z is no continuation byte, so it must survive rather than be swallowed with the broken
    // start.
    EXPECT_EQ(decodeUtf8("\xE4z\xE4"), U"\uFFFDz\uFFFD");          // cut short
}

}  // namespace
}  // namespace platform
