/*
 * Pins the damage text at its borders: 10000 still prints in full, 10001 becomes 1W, and 14999 and
 * 15000 fall on either side of the rounding.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"

#include <gtest/gtest.h>

namespace velmor::ui::worldBossTexts {
namespace {

TEST(WorldBossTextsTest, DamageAboveTenThousandIsRoundedToTenThousands) {
    const std::pair<double, const char*> cases[] = {{0, "0"},      {10000, "10000"}, {10001, "1W"},
                                                    {14999, "1W"}, {15000, "2W"},    {3e10, "3000000W"}};
    for (const auto& [harm, text] : cases) EXPECT_EQ(damageText(harm), text);
}

}  // namespace
}  // namespace velmor::ui::worldBossTexts
