// What the catalogue check costs a run (F5): whole runs of a compact unit
// (damper, heater, cooler element and fan section at 3,000 m3/h), a mini
// supply unit, a roof fan, a round duct line and a sectional unit on a copy
// of the sample catalogue, with the verdicts kept per file (checkedEachRun 0: what a run
// pays now) and with every file the run reads changed before each run, so
// that each run checks them whole again (checkedEachRun 1: what every run
// paid when the check was not kept); and the kept verdict of one file
// alone. The designation file a run writes is not flushed to the disk, so
// that the disk's wait does not hide the check. Target: a kept verdict in
// some tens of microseconds, a few per cent of the shortest run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "core/run/CompactUnits.h"
#include "core/support/TempCatalogue.h"
#include "platform/AtomicFile.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueVerdict.h"
#include "run/CatalogueCheck.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"

namespace qo {
namespace {

// Raises SQLite's file change counter (header bytes 24..27) as a commit by
// another program would, so that the file is another state of it.
void ChangeFile(const std::string& path, std::uint32_t counter)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    const char bytes[] = {static_cast<char>(counter >> 24), static_cast<char>(counter >> 16),
                          static_cast<char>(counter >> 8), static_cast<char>(counter)};
    f.seekp(24);
    f.write(bytes, sizeof bytes);
}

// The unit of family menu entry `entry` as the family switch loads it on
// the catalogue copy in `folder` (a compact unit composed of four sections).
Model UnitOfEntry(const test::TempCatalogue& folder, int entry)
{
    Model m;
    m.unit.AppPath = folder.path();
    m.view.settings.Combo1 = entry == 7 ? 1 : 0; // the round line with round ducts
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, entry);
    if (entry == 8) test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    return m;
}

void BM_RunWithCatalogueCheck(benchmark::State& state)
{
    SetDiskFlush(DiskFlush::Skip);
    const int entry = static_cast<int>(state.range(0));
    const bool checkedEachRun = state.range(1) == 1;
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"}) folder.CopySample(db);
    Model m = UnitOfEntry(folder, entry);
    ScriptedPrompt prompt;
    std::uint32_t counter = 1u << 30;
    for (auto _ : state) {
        if (checkedEachRun)
            for (const std::string& name : FilesTheRunReads(m)) ChangeFile(CatalogueFilePath(folder.path(), name), ++counter);
        if (mnuRun_Click(m, prompt) != RunOutcome::Ended || m.run.CalcOk() != 1) {
            state.SkipWithError("the run found no solution");
            return;
        }
    }
}
// Entries: 8 compact unit, 2 mini supply unit, 4 roof fan, 7 round line,
// 0 sectional unit (its rankings checked against the main catalogue).
BENCHMARK(BM_RunWithCatalogueCheck)
    ->ArgsProduct({{8, 2, 4, 7, 0}, {0, 1}})
    ->ArgNames({"entry", "checkedEachRun"})
    ->Unit(benchmark::kMillisecond);

// The verdict a run asks of each file it reads, kept since its first check:
// the file's stamp, its change counter and a read of its header (and those
// of the main catalogue for the rankings, which are checked against it).
void BM_KeptCatalogueVerdict(benchmark::State& state)
{
    const char* name = state.range(0) == 0 ? "Qo" : "Frq";
    CheckedCatalogue(QO_CATALOGUE_DIR, name);
    for (auto _ : state) benchmark::DoNotOptimize(CheckedCatalogue(QO_CATALOGUE_DIR, name).Whole());
}
// 0 Qo.db, 1 Frq.db.
BENCHMARK(BM_KeptCatalogueVerdict)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qo
