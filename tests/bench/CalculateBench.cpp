// One pass of the air-treatment chain over an 18-section two-tier unit with
// mixing, heat recovery, water heaters, water and freon coolers, a spray
// humidifier and size-keyed sections, the coil tables read from the sample
// catalogue. A pass is expected to take well under a millisecond.
#include <benchmark/benchmark.h>

#include "core/treatment/ChainUnit.h"
#include "treatment/Calculate.h"

namespace qo {
namespace {

Model EighteenSections()
{
    Model m;
    m.unit.SizeNo = 12;
    m.sections.TwoTier = 1;
    test::BuildSections(m, {
                               {5, 0, 0, {"S1", "F5"}, 1.2f},
                               {6, 0, 0, {"F5"}, 1.2f},
                               {42, 2, 0, {"R1"}, 1.5f},
                               {12, 0, 0, {"N1"}, 1.2f},
                               {62, 0, 0, {"U1"}, 1.2f},
                               {8, 0, 0, {"N1", "C1"}, 1.2f},
                               {10, 0, 0, {"C1"}, 1.2f},
                               {12, 0, 0, {"N1"}, 1.2f},
                               {58, 0, 0, {"F8"}, 1.2f},
                               {1, 0, 0, {"F5", "N1", "V1"}, 1.1f},
                               {6, 0, 0, {"F7"}, 1.2f},
                               {6, 1, 1, {"F5"}, 1.1f},
                               {12, 1, 1, {"N1"}, 1.1f},
                               {11, 1, 1, {"C2"}, 1.1f},
                               {32, 1, 1, {"F5", "N1", "C1"}, 1.1f},
                               {59, 1, 1, {"F9"}, 1.1f},
                               {13, 1, 1, {"V1"}, 1.0f},
                               {6, 1, 1, {"F7"}, 1.1f},
                           });
    m.sections.SecShift[4] = 1;
    m.sections.PosMix = 1;
    m.sections.PosRec = 3;
    m.sections.PosHum = 5;
    m.sections.AreaFan = 1.1f;
    m.circuits.AirFlowIn = {10000, 9000};
    m.circuits.AirFlow = m.circuits.AirFlowIn;
    m.view.settings.Check1 = 1;
    m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
    if (m.catalogue.DbMain) m.catalogue.RsTeplo = m.catalogue.DbMain->OpenRecordset("Teploobm");
    return m;
}

void BM_CalculatePass(benchmark::State& state)
{
    Model m = EighteenSections();
    if (!m.catalogue.RsTeplo) {
        state.SkipWithError("sample catalogue Qo.db not found");
        return;
    }
    ScriptedPrompt prompt;
    for (auto _ : state) {
        Command2_Click(m, prompt);
        benchmark::DoNotOptimize(m.elements.CoilQ);
        prompt.shown.clear();
    }
    state.counters["complete"] = m.run.ElmCalcRun;
}
BENCHMARK(BM_CalculatePass)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qo
