/*
 * Checks that a style sheet with a byte order mark, comments, stray braces and a missing final
 * brace still yields its good rules.
 */
#include "platform/text/StyleSheet.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StyleSheet, ReadsRulesAndSkipsWhatIsBroken) {
    const StyleSheet sheet(
        "\xEF\xBB\xBF.a, b { font: \"Main Font\"; size:20 } /* c { size: 1 } */\r\n"
        "stray } b { nonsense; size: 24; :; } d { size: 9");
    using Style = StyleSheet::Style;
    EXPECT_EQ(*sheet.style("a"), (Style{{"font", "Main Font"}, {"size", "20"}}));
    // The second rule for b replaces the size and keeps the font from the first.
    EXPECT_EQ(*sheet.style("b"), (Style{{"font", "Main Font"}, {"size", "24"}}));
    EXPECT_EQ(*sheet.style("d"), (Style{{"size", "9"}}));
    EXPECT_EQ(sheet.style("c"), nullptr);
    EXPECT_EQ(sheet.style("stray"), nullptr);
}

}  // namespace
}  // namespace platform
