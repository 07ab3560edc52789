// A duct-line selection of a combined run over full series: the round pass
// over 6 round fans, then the rectangular pass over 23 rectangular fans, for
// a line of damper, filter, water heater and fan. Each candidate that passes
// the velocity screens is calculated and marched in steps of 1 m3/h through
// the flow window with the element drops at every step. The whole selection
// is expected to take well under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "channel/ChannelSelection.h"
#include "model/AirHelpers.h"
#include "platform/Prompt.h"

namespace qo {
namespace {

void FillSeries(Model& m, int family, int rows)
{
    m.unit.UnitType = static_cast<std::uint8_t>(family);
    m.series.CatRows = static_cast<std::uint8_t>(rows);
    for (int r = 1; r <= rows; ++r) {
        const float lmax = 600.0f + 400.0f * static_cast<float>(r);
        const float p0 = 350.0f + 20.0f * static_cast<float>(r % 7);
        auto& d = m.series.CatData[static_cast<std::size_t>(r)];
        d = {};
        d[0] = lmax;
        d[1] = p0;
        d[2] = 1400;
        d[7] = static_cast<float>(1 + (r - 1) % 19);
        m.series.CatPoly[static_cast<std::size_t>(r)] = {0, 0, 0, 0, -p0 / (lmax * lmax), 0, p0};
    }
    for (int s = 1; s <= 19; ++s) {
        const auto side = static_cast<std::int16_t>(family == 7 ? 100 + 25 * s : 30 + 5 * s);
        m.series.SizeTab[static_cast<std::size_t>(s)] = {side, static_cast<std::int16_t>(family == 7 ? 0 : side / 2)};
    }
}

void BM_DuctSelectionBothPasses(benchmark::State& state)
{
    auto m = std::make_unique<Model>();
    m->view.settings.Combo1 = 2;
    m->view.settings.Text3 = "10";
    m->view.settings.Text4 = "10";
    m->view.settings.Text17 = "200";
    m->view.main.Combo5.List = {"1", "2"};
    m->view.main.Combo5.ListIndex = 0;
    m->run.NetK = RoAir(18);
    m->circuits.AirFlowIn[0] = 3000;
    m->view.main.Text13[0].Text = "300";
    for (int code : {1, 2, 3, 5}) m->sections.SecType[++m->sections.NSec] = static_cast<std::uint8_t>(code);
    ScriptedPrompt prompt;
    std::size_t listed = 0;
    for (auto _ : state) {
        FillSeries(*m, 7, 6);
        listed = SearchDuctVariants(*m, prompt).variants.size();
        FillSeries(*m, 3, 23);
        listed += SearchDuctVariants(*m, prompt).variants.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["variants"] = static_cast<double>(listed);
}
BENCHMARK(BM_DuctSelectionBothPasses)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
