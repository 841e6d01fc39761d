/*
 * Checks which stage counts as the player's furthest in the normal and elite series, using strings
 * of letters as stage lists and -1 for no stage.
 */
#include "velmor/module/barrier/Frontier.h"

#include <gtest/gtest.h>

namespace velmor::model {
namespace {

/// A letter for each stage: Passed, Open or Locked.
Rows<BarrierObj> stages(std::string_view states) {
    Rows<BarrierObj> rows;
    for (const char state : states) {
        const auto stage = make<BarrierObj>();
        stage->Index = static_cast<int>(rows.size());
        stage->IsPass = state == 'P';
        stage->IsLock = state == 'L';
        rows.push_back(stage);
    }
    return rows;
}

int indexOf(const Ref<BarrierObj>& stage) {
    return stage ? stage->Index : -1;
}

// The normal frontier is the first stage not passed, even a locked one, or the last when all are
// passed. An elite stage also needs the normal stage of the same index passed: "POO" with "PO"
// stays at 0, whereas "PPO" with "PO" reaches 1.
TEST(Frontier, MarksHowFarThePlayerHasCome) {
    const struct {
        const char* normal;
        const char* elite;
        int normalIndex;
        int eliteIndex;
    } cases[] = {
        {"", "", -1, -1},    {"OLL", "LL", 0, -1}, {"PLL", "OL", 1, 0}, {"POO", "PO", 1, 0},
        {"PPO", "PO", 2, 1}, {"PPO", "PL", 2, 0},  {"PPP", "PP", 2, 1}, {"P", "PO", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.normal) + " " + c.elite);
        EXPECT_EQ(indexOf(normalFrontier(stages(c.normal))), c.normalIndex);
        EXPECT_EQ(indexOf(eliteFrontier(stages(c.normal), stages(c.elite))), c.eliteIndex);
    }
}

}  // namespace
}  // namespace velmor::model
