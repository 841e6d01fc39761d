/*
 * Runs the line breaker over a table of texts and widths, and compares the resulting lines, joined
 * into one string, with the breaks a reader would expect.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// The lines of `text`, joined by "|", in a font whose characters are all 1 wide.
std::string wrapped(std::string_view text, std::optional<double> width) {
    const Letters letters = readLiteral(text);
    const auto measure = [](char32_t, char32_t) { return LetterMetrics{.advance = 1}; };
    std::string lines;
    for (const TextLine& line : layOutText(letters, measure, width).lines) {
        lines += "|" + plainText({letters.begin() + line.begin, letters.begin() + line.end});
    }
    // Every line brought its own leading bar, so the first one goes. An empty text must still
    // yield one line, or substr(1) on an empty string would throw.
    return lines.substr(1);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // Width 0 still places one letter on each line.
    const std::tuple<const char*, std::optional<double>, const char*> cases[] = {
        {"", 5, ""},
        {"one two\n\nthree\n", std::nullopt, "one two||three|"},
        {"one two three", 7, "one two|three"},
        {"one   two", 4, "one|two"},
        {"unbreakable", 4, "unbr|eaka|ble"},
        {"well-known", 7, "well-|known"},
        {"hp -100", 5, "hp|-100"},
        {"你好世界，再见", 4, "你好世|界，再见"},
        {"获得（金币）", 3, "获得|（金|币）"},
        {"ab", 0, "a|b"},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(wrapped(text, width), lines) << text;
}

}  // namespace
}  // namespace platform
