// A frame of a scrolling list costs the same whether it holds 100 items or 10,000.

#include <benchmark/benchmark.h>

#include <cmath>

#include "component/GList.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/event/Observable.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"

namespace {

using namespace velmor;

constexpr double kPixelsPerFrame = 23;

struct Entry : Record {
    Observable<int> Level{*this, "Level"};
};

class EntryRow : public GListItem<Entry> {
public:
    explicit EntryRow(const TexturePtr& texture) : GListItem(250, 90) {
        addChild(make<Scale9Image>(texture, Rect{8, 8, 16, 16}))->setSize(250, 90);
        mark_ = addChild(make<Image>(texture), {.right = 5, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<Entry>& entry) override { mark_->setVisible(entry->Level % 2 == 0); }

    Ref<Image> mark_;
};

/// Scrolling, recycling, layout and the making of vertices; the GPU's share is the same for both and is left out.
void listScrolling(benchmark::State& state) {
    Loop loop;
    const auto stage = make<Stage>();
    const auto list = stage->addChild(make<GList<Entry>>());
    std::vector<Ref<Entry>> entries;
    for (int i = 0; i < state.range(0); ++i) entries.emplace_back(make<Entry>())->Level = i;
    list->setSize(510, 470);
    list->setLayout(TiledRowsLayout{.horizontalGap = 10, .verticalGap = 5});
    list->setRowType<EntryRow>(Texture::fromColor(32, 32, 0xFFFFFFFF));
    list->setDataProvider(entries);

    const double range = list->maxScrollPosition().y;
    double travelled = 0;
    for ([[maybe_unused]] auto _ : state) {
        travelled += kPixelsPerFrame;
        list->scrollTo({0, std::abs(std::remainder(travelled, 2 * range))});
        loop.step();
        DrawList frame;
        Painter painter(frame, {}, stage->localBounds());
        stage->paint(painter);
        benchmark::DoNotOptimize(frame);
    }
}

BENCHMARK(listScrolling)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
