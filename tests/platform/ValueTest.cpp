/*
 * Checks how the loosely typed Value turns into numbers and text, how it compares, and how lists,
 * maps and copies behave. Reading never throws in these cases: what cannot be read comes out as
 * zero, none or empty.
 */
#include "platform/value/Value.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(Value, ReadsIntegersLoosely) {
    // The whole text has to be a number, so "7up" gives 0, and fractions are cut towards zero.
    // Large numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1, and 2147483648 turns into
    // the smallest int.
    const std::pair<Value, int> cases[] = {
        {"7", 7},   {" -7.9 ", -7}, {"0x1F", 31}, {"1e3", 1000},      {"7up", 0},
        {"inf", 0}, {nullptr, 0},   {true, 1},    {"4294967297", 1},  {2147483648.0, INT32_MIN},
        {"", 0},    {"--1", 0},     {1e300, 0},   {Value::list(), 0},
    };
    for (const auto& [value, number] : cases) EXPECT_EQ(value.asInt(), number) << value.asText();
    // A number and a text compare as numbers, but two texts compare letter by letter.
    EXPECT_TRUE(Value(7) == Value("7"));
    EXPECT_FALSE(Value("07") == Value("7"));
    EXPECT_FALSE(Value() == Value(0));
}

TEST(Value, ReadsWhatIsNoFiniteNumberAsZero) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const Value cases[] = {std::numeric_limits<double>::quiet_NaN(),
                           kInfinity,
                           -kInfinity,
                           "nan",
                           "Infinity",
                           "-inf",
                           "gold",
                           Value::map({{"a", 1}})};
    for (const Value& value : cases) {
        EXPECT_EQ(value.asNumber(), 0) << value.asText();
        EXPECT_EQ(value.asInt64(), 0) << value.asText();
    }
    EXPECT_EQ(Value::list({kInfinity, -kInfinity, 2.5}).asText(), "0,0,2.5");
    // Huge but finite, so it stays as it is.
    EXPECT_EQ(Value(1e300).asNumber(), 1e300);
    // Only what is shown or counted changes: a word is still no number.
    EXPECT_FALSE(Value("gold") == Value(0));
}

TEST(Value, PrintsAndRoundsNumbers) {
    EXPECT_EQ(Value::list({3.0, 0.25, -0.0, 1e16}).asText(), "3,0.25,0,10000000000000000");
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    // The largest double below one half: adding 0.5 and rounding down would give 1.
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

TEST(Value, ListsAndMapsReadAlike) {
    const Value list = Value::list({"a", "b"});
    // A list equals a map whose keys are its positions, and text keys find its items too.
    EXPECT_TRUE(list == Value::map({{"0", "a"}, {"1", "b"}}));
    EXPECT_EQ(list["1"].asText(), "b");
    // Reading past the end gives none, which can itself be indexed.
    EXPECT_TRUE(list[2]["deeper"].isNone());
    EXPECT_TRUE(Value(false).entries().empty());
}

TEST(Value, ChangingACopyLeavesTheOther) {
    Value role = Value::map({{"bag", Value::map({{"gold", 1}})}});
    const Value before = role;
    role.edit("bag").set("gold", 2);
    // Assigns a value from a part of itself, so the part must survive the release of the whole
    // that held it.
    role = role["bag"];
    EXPECT_EQ(before["bag"]["gold"].asInt(), 1);
    EXPECT_EQ(role["gold"].asInt(), 2);
}

}  // namespace
}  // namespace platform
