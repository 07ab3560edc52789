// Painting the unit drawing of an 18-section two-tier sectional unit, with
// its symbols, arrows, end elements and dimensions, on a recording canvas.
// A drawing is expected to take well under 10 ms.
#include <benchmark/benchmark.h>

#include "core/drawing/ReferenceUnits.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

void BM_PaintEighteenSectionUnit(benchmark::State& state)
{
    const Model m = test::EighteenSectionTwoTierUnit();
    for (auto _ : state) {
        RecordingCanvas c(1200, 500);
        benchmark::DoNotOptimize(PaintUnit(m, c));
        benchmark::DoNotOptimize(c.Recorded().size());
    }
}
BENCHMARK(BM_PaintEighteenSectionUnit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qo
