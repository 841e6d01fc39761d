/*
 * Compares reading a table of 20,000 rows with one of 2,000, so work that grows evenly with the
 * rows gives a ratio near 10.
 */
#include <fmt/format.h>

#include "Benchmarks.h"
#include "velmor/module/staticData/RankHonourObj.h"

namespace bench {
namespace {

using namespace velmor::model;

constexpr int kRounds = 41;

std::string rankTable(int rows) {
    std::string text;
    for (int id = 10001; id <= 10000 + rows; ++id) {
        // Line breaks stand between rows, with none after the last.
        if (!text.empty()) text += "\r\n";
        text += fmt::format("{0},4001,4002,{0},500,rank_a,rank_b,small_a,small_b,120,31,29,18,17,5,4,3,2,1", id);
    }
    return text;
}

Trial reading(int rows) {
    // The text is built once and kept in the trial, so only parsing and indexing are timed.
    return [text = rankTable(rows)] {
        return processorTime([&] { const auto table = byBaseId(createObjectList<RankHonourObj>(text)); });
    };
}

}  // namespace

Pair tableScale() {
    return sideBySide(kRounds, reading(20'000), reading(2'000));
}

}  // namespace bench
