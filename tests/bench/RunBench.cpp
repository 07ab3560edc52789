// A whole Run of a two-tier sectional unit of size 12 at 10,000 m3/h and
// 300 Pa per circuit on the sample catalogue: invalidation, layout, size
// and configuration checks, the air-treatment passes and, per circuit, the
// walk of every direct and frequency variant of the size with its sound
// power (frequency regulation only where needed). Target: under 20 ms.
#include <benchmark/benchmark.h>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

void BM_RunTwoTierSizeTwelve(benchmark::State& state)
{
    Model m = test::TwoTierUnit("10000", "300");
    m.view.props.Combo2.ListIndex = static_cast<int>(state.range(0));
    ScriptedPrompt prompt;
    for (auto _ : state) {
        if (mnuRun_Click(m, prompt) != RunOutcome::Ended || m.run.CalcOk != 1) {
            state.SkipWithError("the run found no solution");
            return;
        }
    }
}
BENCHMARK(BM_RunTwoTierSizeTwelve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
