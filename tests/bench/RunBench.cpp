// A whole Run of a two-tier sectional unit of size 12 at 10,000 m3/h and
// 300 Pa per circuit on the sample catalogue: invalidation, layout, size
// and configuration checks, the air-treatment passes and, per circuit, the
// walk of every direct and frequency variant of the size with its sound
// power (argument 0: frequency regulation only where needed; 1: frequency
// regulation; 3: belt drive of wheel 630Z). Target: under 20 ms.
#include <benchmark/benchmark.h>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

void BM_RunTwoTierSizeTwelve(benchmark::State& state)
{
    const int method = static_cast<int>(state.range(0));
    // The belt drive's circuit 0 asks a little more pressure, so that its motor keeps a reserve.
    Model m = test::TwoTierUnit("10000", method == 3 ? "350" : "300");
    if (method == 3) test::ChooseBeltDrive(m, "630Z");
    m.view.props.Combo2.ListIndex = method;
    ScriptedPrompt prompt;
    for (auto _ : state) {
        if (mnuRun_Click(m, prompt) != RunOutcome::Ended || m.run.CalcOk() != 1) {
            state.SkipWithError("the run found no solution");
            return;
        }
    }
}
BENCHMARK(BM_RunTwoTierSizeTwelve)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qo
