// The section list and end elements of both central-unit sheets for an
// 18-section two-tier sectional unit, on a recording canvas. A list is
// expected to take well under a millisecond.
#include <benchmark/benchmark.h>

#include "core/drawing/ReferenceUnits.h"
#include "core/sheets/SheetProbe.h"
#include "platform/RecordingCanvas.h"
#include "sheets/SectionList.h"

namespace qo {
namespace {

template <typename Writer>
void BM_SectionList(benchmark::State& state)
{
    const Model m = test::EighteenSectionTwoTierUnit();
    for (auto _ : state) {
        RecordingCanvas canvas(2400, 1700);
        canvas.Scale(0, 0, 16838, 11906);
        Writer w(canvas);
        PrintSectionList(m, w);
        PrintEndElements(m, w);
        benchmark::DoNotOptimize(canvas.Recorded().size());
    }
}

struct OnePage : OnePageSheetWriter {
    explicit OnePage(Canvas& target) : OnePageSheetWriter(target, 0) {}
};

BENCHMARK(BM_SectionList<OnePage>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SectionList<test::TwoPageColumns>)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qo
