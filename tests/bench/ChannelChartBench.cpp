// The chart of a large duct-line fan: the march takes one step per m3/h over
// 8000 m3/h, with the pressure-drop call and up to three chart points per
// step, then the throttled system curve. A chart is expected to take well
// under a millisecond (about 0.1 ms), so every relayout may compute it anew.
#include <benchmark/benchmark.h>

#include <memory>

#include "charts/ChannelChart.h"

namespace qo {
namespace {

void BM_ChannelChart(benchmark::State& state)
{
    auto m = std::make_unique<Model>();
    m->unit.UnitType = 6;
    m->run.NetK = 1.2f;
    m->series.ListFan[1] = 1;
    m->series.CatRows = 1;
    m->view.main.List2.List = {"DIJ 100-50"};
    m->view.main.List2.ListIndex = 0;
    m->series.CatData[1][0] = 8000;
    m->series.CatData[1][1] = 1200;
    m->series.CatData[1][8] = 5;
    m->series.CatPoly[1] = {0, 0, 0, 0, -1.6e-5, 0, 1100};
    m->series.CatPoly2[1] = {1e-8, 1e-4, 0.2};
    m->series.SizeTab[10] = {100, 50};
    m->circuits.AirFlowIn[0] = 5000;
    m->view.main.Text13[0].Text = "400";
    if (!ComputeChannelChart(*m).drawn) {
        state.SkipWithError("the chart was not computed");
        return;
    }
    for (auto _ : state) {
        ComputeChannelChart(*m);
        benchmark::DoNotOptimize(m->series.DutyL);
    }
}
BENCHMARK(BM_ChannelChart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
