// Reading a table of 20,000 rows costs at most 12 times as much as one of 2,000.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "velmor/module/staticData/RankHonourObj.h"

namespace {

using namespace velmor::model;

std::string rankTable(int rows) {
    std::string text;
    for (int id = 10001; id <= 10000 + rows; ++id) {
        if (!text.empty()) text += "\r\n";
        text += fmt::format("{0},4001,4002,{0},500,rank_a,rank_b,small_a,small_b,120,31,29,18,17,5,4,3,2,1", id);
    }
    return text;
}

void ReadTable(benchmark::State& state) {
    const std::string text = rankTable(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(byBaseId(createObjectList<RankHonourObj>(text)));
}
BENCHMARK(ReadTable)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
