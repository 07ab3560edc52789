// The variant enumeration of both streams of a two-stream compact unit
// (filter, plate recuperator, water heater and fan on the supply; filter and
// fan on the exhaust) over the whole sample series, the sound levels of each
// listed variant read from the catalogue file. Expected well under 50 ms.
#include <benchmark/benchmark.h>

#include "channel/VariantSelections.h"
#include "core/run/CompactUnits.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

void BM_CompactVariantsBothStreams(benchmark::State& state)
{
    Model m = test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    ScriptedPrompt prompt;
    if (mnuRun_Click(m, prompt) != RunOutcome::AwaitingSupplyPick) state.SkipWithError("the unit did not list its supply");
    const std::uint8_t supplySize = m.series.CatInt[m.series.StreamFans[0].at(0)][0];
    int listed = 0;
    for (auto _ : state) {
        m.circuits.CurSide = 0;
        VariantsJXO(m, prompt);
        m.unit.SupplyPick = supplySize;
        m.circuits.CurSide = 1;
        VariantsJXO(m, prompt);
        listed = m.sections.Tables.MSFlexGrid3[0].Rows() + m.sections.Tables.MSFlexGrid3[1].Rows() - 2;
    }
    state.counters["variants"] = listed;
}
BENCHMARK(BM_CompactVariantsBothStreams)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
